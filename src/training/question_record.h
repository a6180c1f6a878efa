#pragma once

#include <cstdint>

#include "toolkit/text.h"

namespace training {

// A question record is ten fields of the question list; record q lies in elements
// 10q-9 ... 10q. Every field is kept as text: times and scores are numbers written in
// plain decimal digits, and the marker values are compared as text, so the number 9999
// and the end mark "9999" are the same value.
namespace field {
constexpr int Meaning_1 = 1;  // first question line
constexpr int Meaning_2 = 2;  // second question line
constexpr int English = 3;    // the answer
constexpr int Status = 7;     // the row score of the last board that showed the record
constexpr int Time_oldest = 8;
constexpr int Time_old = 9;
constexpr int Time_New = 10;
constexpr int COUNT = 10;
}  // namespace field

// Fields per word in the word array and in the reorder work tables.
constexpr int WORD_FIELDS = 7;

// No answer time yet.
inline constexpr toolkit::TextView NO_TIME = u"9999";
// An earlier answer the chosen course counts as fast.
inline constexpr toolkit::TextView PRESET_TIME = u"8000";
// The score of a row whose three times are fast: the word has passed.
inline constexpr toolkit::TextView PASSED_MARK = u"555";

// A whole number as the program writes it: plain decimal digits, a minus sign when negative.
toolkit::Text numberText(long value);
// The number a field holds; an empty field reads as 0.
long numberOf(toolkit::TextView text);

}  // namespace training
