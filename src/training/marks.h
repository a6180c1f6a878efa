#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/control.h"

namespace training {

// An answer below this many seconds is fast: 1.3 seconds a character and 2 more, rounded
// to the nearest whole second, a half going to the even one.
std::int16_t fastLimit(std::int16_t answerLength);
// An answer from the fast limit up to below this one is medium; from it on, slow.
std::int16_t mediumLimit(std::int16_t answerLength);

enum class Mark { Fast, Medium, Slow };

// The mark of a measured time against the limits of an answer of that length.
Mark markOf(long seconds, std::int16_t answerLength);

// How a mark shows on the board: its prefix before the time and its colour.
struct MarkLook {
  toolkit::TextView prefix;
  toolkit::Color color;
};
MarkLook lookOf(Mark mark);

// The comment at the end of a board row for its score: the three scores that mean
// something to the pupil have one; every other score hides the comment cell.
struct RowComment {
  float top;
  toolkit::TextView caption;
  toolkit::Color backColor;
  std::optional<toolkit::Color> foreColor;  // none: unchanged
  std::optional<float> fontSize;            // none: unchanged
  std::optional<float> width;               // none: unchanged
};
RowComment rowComment(std::int16_t rowScore);

}  // namespace training
