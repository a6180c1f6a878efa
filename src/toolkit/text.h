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

// What a single-line text box keeps of an edit, and where its caret then stands. The box never
// holds a line break or another control character (U+0000-U+001F, U+007F): of text put in
// with line breaks (a paste of several lines) it keeps what came before the first one, with
// the text that stood before and after the paste; any other control character is dropped.
// `edited` is the box's text after the edit and `editEnd` where the edit ended (the caret
// after a paste). Line breaks are CR, LF, VT, FF, NEL and the Unicode line and paragraph
// separators.
struct KeptLine {
  Text text;
  std::size_t caret = 0;
};
KeptLine keepFirstPastedLine(TextView edited, std::size_t editEnd);

}  // namespace toolkit
