#pragma once

#include <string>

#include "toolkit/text.h"

namespace toolkit::cp932 {

// Code page 932 (the Japanese Windows code page) through iconv. A character the code page
// lacks is written as one '?' (a surrogate pair too); a byte sequence that is not code page
// 932 reads as U+FFFD.
std::string encode(TextView text);
// The same, added to the end of out.
void appendEncoded(std::string& out, TextView text);
Text decode(std::string_view bytes);
// Whether every character of the text exists in code page 932.
bool canEncode(TextView text);

}  // namespace toolkit::cp932
