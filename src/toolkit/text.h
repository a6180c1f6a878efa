#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// Every text the windows handle is UTF-16; all characters the program meets lie in the
// Basic Multilingual Plane, so one code unit is one character for lengths and cuts.
using Text = std::u16string;
using TextView = std::u16string_view;

Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

// Characters first .. first+count-1 (1-based, like the classic Mid), clipped to the text.
Text mid(TextView text, std::size_t first, std::size_t count = TextView::npos);

}  // namespace toolkit
