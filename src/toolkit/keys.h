#pragma once

#include <cstdint>

namespace toolkit {

// Key codes as the windows' key handlers receive them.
using KeyCode = std::int16_t;
using ShiftState = std::int16_t;

namespace key {
constexpr KeyCode Backspace = 8;
constexpr KeyCode Tab = 9;
constexpr KeyCode Enter = 13;
constexpr KeyCode Shift = 16;
constexpr KeyCode Control = 17;
constexpr KeyCode Alt = 18;
constexpr KeyCode Escape = 27;
constexpr KeyCode Space = 32;
constexpr KeyCode Up = 38;
constexpr KeyCode Down = 40;
constexpr KeyCode F1 = 112;
constexpr KeyCode F2 = 113;
constexpr KeyCode F3 = 114;
constexpr KeyCode F4 = 115;
constexpr KeyCode F5 = 116;
constexpr KeyCode F6 = 117;
constexpr KeyCode F7 = 118;
constexpr KeyCode F8 = 119;
}  // namespace key

// The key code a typed character arrives with: letters by their capital, digits as
// themselves, everything else under a code no handler acts on.
constexpr KeyCode keyCodeOf(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return static_cast<KeyCode>(ch - u'a' + u'A');
  if ((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u' ') {
    return static_cast<KeyCode>(ch);
  }
  return 0xDE;  // a punctuation key
}

}  // namespace toolkit
