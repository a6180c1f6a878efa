// Marks of the answer times on the result board and the score of a row: ◎ fast, ● medium,
// ▲ slow, by limits that grow with the length of the English. The three digits of the
// score stand for the oldest, the previous and the newest time.

#include "training/marks.h"

#include <cmath>
#include <string>

#include "training/training_window.h"

namespace training {

using toolkit::Control;
using toolkit::Text;

std::int16_t fastLimit(std::int16_t answerLength) {
  // Rounded to the nearest, a half to the even whole number: 8.5 gives 8, 21.5 gives 22.
  return static_cast<std::int16_t>(std::nearbyint(1.3 * answerLength + 2));
}

std::int16_t mediumLimit(std::int16_t answerLength) {
  // Example for a five-character answer: the fast limit rounds 8.5 to 8 and this gives 11, so 7
  // seconds is fast, 8 to 10 medium, 11 or more slow.
  return static_cast<std::int16_t>(2 * answerLength + 1);
}

// Both comparisons are strict, so a time equal to a limit falls into the slower mark.
Mark markOf(long seconds, std::int16_t answerLength) {
  if (seconds < fastLimit(answerLength)) return Mark::Fast;
  if (seconds < mediumLimit(answerLength)) return Mark::Medium;
  return Mark::Slow;
}

// Any value other than Fast and Medium, Slow included, takes the last look.
MarkLook lookOf(Mark mark) {
  switch (mark) {
    case Mark::Fast:
      return {u"◎ ", 0x156501};
    case Mark::Medium:
      return {u"● ", 0xFF00FF};
    default:
      return {u"▲ ", 0x0000FF};
  }
}

// A row score sums digit weights: 500 or 100 for the oldest time, 50 or 10 for the previous, 5 or
// 1 for the newest. So 555 means all three were fast, and 5 means only the newest was fast.
RowComment rowComment(std::int16_t rowScore) {
  switch (rowScore) {
    case 5:
      return {350, u" あと２回！", 0xC0FFC0, 0x0000FF, 18, 1600};
    case 55:
      return {350, u" 次は合格", 0x47AB3D, 0xFFFFFF, 17, 1600};
    case 555:
      return {350, u" ◎ 合格", 0x008000, 0xFFFFFF, 18, 1600};
    // Top -2000 moves the cell out of the row; the empty optionals leave its colour, font and
    // width as they were.
    default:
      return {-2000, u"", 0xFFFFFF, std::nullopt, std::nullopt, std::nullopt};
  }
}

// Resets Time_Limit to the fast limit; every marking call runs this first, because a medium or
// slow time overwrites Time_Limit with the medium limit.
void WORD_TRAINING_TEST::setAnswerLength() {
  Answer_Length = static_cast<std::int16_t>(Q(Board_Record, field::English).size());
  Time_Limit = fastLimit(Answer_Length);
}

// The older two times: a preset earlier answer counts as fast but shows no mark.
void WORD_TRAINING_TEST::markOlderTime(int fieldNo, const char* labelName,
                                       std::int16_t fastWeight, std::int16_t mediumWeight) {
  setAnswerLength();
  const Text& time = Q(Board_Record, fieldNo);
  const long seconds = numberOf(time);
  Control& cell = control(labelName, Loop_Index);
  Mark mark = Mark::Fast;
  if (seconds >= Time_Limit) {
    Time_Limit = mediumLimit(Answer_Length);
    mark = seconds < Time_Limit ? Mark::Medium : Mark::Slow;
  }
  // The preset reads as 8000 seconds, which is slow for any answer under 4000 characters; it then
  // scores the fast weight and leaves the cell with no mark or colour.
  if (mark == Mark::Slow && time == PRESET_TIME) {
    Row_Score = static_cast<std::int16_t>(Row_Score + fastWeight);
    return;
  }
  const MarkLook look = lookOf(mark);
  // The prefix goes before the seconds text that Fill_Result_Rows has already put in the cell, so
  // the cell must be filled before it is marked.
  cell.text = Text(look.prefix) + cell.text;
  cell.foreColor = look.color;
  // A slow time adds nothing to the score.
  if (mark == Mark::Fast) Row_Score = static_cast<std::int16_t>(Row_Score + fastWeight);
  if (mark == Mark::Medium) Row_Score = static_cast<std::int16_t>(Row_Score + mediumWeight);
}

void WORD_TRAINING_TEST::Mark_Time_oldest() {
  markOlderTime(field::Time_oldest, "Lab_Risult_Time_oldest", 500, 100);
}

void WORD_TRAINING_TEST::Mark_Time_old() {
  markOlderTime(field::Time_old, "Lab_Risult_Time_old", 50, 10);
}

void WORD_TRAINING_TEST::Mark_Time_New() {
  setAnswerLength();
  const Text& time = Q(Board_Record, field::Time_New);
  // With no time yet the cell gets no mark, but the comment below is still chosen from the older
  // times' score.
  if (time != NO_TIME) {
    const long seconds = numberOf(time);
    Control& cell = control("Lab_Risult_Time_New", Loop_Index);
    Mark mark = Mark::Fast;
    if (seconds >= Time_Limit) {
      Time_Limit = mediumLimit(Answer_Length);
      mark = seconds < Time_Limit ? Mark::Medium : Mark::Slow;
    }
    const MarkLook look = lookOf(mark);
    cell.text = Text(look.prefix) + cell.text;
    cell.foreColor = look.color;
    if (mark == Mark::Fast) Row_Score = static_cast<std::int16_t>(Row_Score + 5);
    if (mark == Mark::Medium) Row_Score = static_cast<std::int16_t>(Row_Score + 1);
    Q(Board_Record, field::Status) = numberText(Row_Score);
  }

  // Example: oldest fast, previous medium and newest fast give 500 + 10 + 5 = 515, which has no
  // comment.
  const RowComment comment = rowComment(Row_Score);
  Control& cell = control("Lab_Risult_Time_Comment", Loop_Index);
  cell.top = comment.top;
  cell.text = Text(comment.caption);
  cell.backColor = comment.backColor;
  if (comment.foreColor) cell.foreColor = *comment.foreColor;
  if (comment.fontSize) cell.font->size = *comment.fontSize;
  if (comment.width) cell.width = *comment.width;
}

Text numberText(long value) { return toolkit::fromUtf8(std::to_string(value)); }

// Skips leading spaces, takes one sign, then reads ASCII digits up to the first other character: "
// -42 秒" gives -42, and an empty or digitless text gives 0.
long numberOf(toolkit::TextView text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) value = value * 10 + (text[i] - u'0');
  return negative ? -value : value;
}

}  // namespace training
