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

// A single-line text box never holds a line break. Given its text before and after an edit,
// returns the text it keeps: of what the edit put in (a paste of several lines, say) only the
// part before the first line break, with the text around it as it was.
Text keepFirstPastedLine(TextView before, TextView after);

}  // namespace toolkit
