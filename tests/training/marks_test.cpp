/*
 * Checks how an answer time becomes a mark and how the result board shows those marks. The free
 * functions fastLimit, mediumLimit and markOf are tested from tables. The board tests write words,
 * open the training window, put times into the question fields and call Show_Result_Board. They
 * then read back each record's Status field and the board's labels.
 */
#include "training/marks.h"
#include "training_fixture.h"

namespace training_test {
namespace {

namespace field = training::field;
using training::Mark;

// The medium column is twice the length plus one in every row, so 5 gives 11 and 35 gives 71. The
// fast limit grows more slowly and equals the medium limit for lengths 1 and 2.
TEST(Marks, LimitsGrowWithTheLengthOfTheEnglish) {
  // length, fast below, medium below
  const int table[][3] = {{1, 3, 3},    {2, 5, 5},    {3, 6, 7},    {4, 7, 9},    {5, 8, 11},
                          {6, 10, 13},  {7, 11, 15},  {8, 12, 17},  {9, 14, 19},  {10, 15, 21},
                          {11, 16, 23}, {12, 18, 25}, {13, 19, 27}, {14, 20, 29}, {15, 22, 31},
                          {16, 23, 33}, {17, 24, 35}, {18, 25, 37}, {19, 27, 39}, {20, 28, 41},
                          {21, 29, 43}, {22, 31, 45}, {25, 34, 51}, {35, 48, 71}};
  for (const auto& row : table) {
    const auto length = static_cast<std::int16_t>(row[0]);
    EXPECT_EQ(training::fastLimit(length), row[1]) << "length " << row[0];
    EXPECT_EQ(training::mediumLimit(length), row[2]) << "length " << row[0];
  }
}

TEST(Marks, ATimeIsFastBelowTheFastLimitAndSlowFromTheMediumLimit) {
  struct Case {
    long seconds;
    std::int16_t length;
    Mark mark;
  };
  // A time below the fast limit is Fast, below the medium limit Medium, and otherwise Slow. For
  // length 5 (limits 8 and 11), 7 is fast, 8 and 10 are medium and 11 is slow. Zero and negative
  // times stay fast, and length 1 has no medium band, so 3 s is already slow.
  for (const Case& c : {Case{7, 5, Mark::Fast}, Case{8, 5, Mark::Medium}, Case{10, 5, Mark::Medium},
                        Case{11, 5, Mark::Slow}, Case{21, 15, Mark::Fast}, Case{22, 15, Mark::Medium},
                        Case{0, 5, Mark::Fast}, Case{-86395, 5, Mark::Fast}, Case{2, 1, Mark::Fast},
                        Case{3, 1, Mark::Slow}, Case{4, 2, Mark::Fast}, Case{5, 2, Mark::Slow}}) {
    EXPECT_EQ(training::markOf(c.seconds, c.length), c.mark) << c.seconds << " s, length " << c.length;
  }
}

class RowScoreTest : public TrainingFixture {};

TEST_F(RowScoreTest, TheBoardMarksEachTimeAndCommentsOnThreeScores) {
  // Five-letter words: fast below 8 seconds, medium below 11.
  writeWords({{u"apple", u"一"}, {u"grape", u"二"}, {u"melon", u"三"}, {u"lemon", u"四"},
              {u"peach", u"五"}, {u"berry", u"六"}});
  auto& w = openTraining();
  struct Row {
    Text oldest, old, newest;
    Text status;
    Text oldestCell, oldCell, newCell;
    Text comment;
  };
  // Going by the expected values, each time gives one Status digit: 5 for fast, 1 for medium, 0
  // for slow or 9999, with leading zeros dropped, so 40, 2, 7 gives "55". A 9999 leaves its cell
  // blank. An 8000 leaves the older cells blank and counts as fast there, but shows as a slow time
  // in the new column. Only 5, 55 and 555 earn a comment.
  const std::vector<Row> rows = {
      {u"9999", u"9999", u"3", u"5", u"", u"", u"◎ 3 秒", u" あと２回！"},
      {u"40", u"2", u"7", u"55", u"▲ 40 秒", u"◎ 2 秒", u"◎ 7 秒", u" 次は合格"},
      {u"8000", u"8000", u"2", u"555", u"", u"", u"◎ 2 秒", u" ◎ 合格"},
      {u"8000", u"8000", u"9999", u"550", u"", u"", u"", u""},
      {u"9", u"12", u"-4", u"105", u"● 9 秒", u"▲ 12 秒", u"◎ -4 秒", u""},
      {u"9999", u"8000", u"8000", u"50", u"", u"", u"▲ 8000 秒", u""},
  };
  for (std::int16_t r = 1; r <= 6; ++r) {
    const Row& row = rows[static_cast<std::size_t>(r - 1)];
    w.questionField(r, field::Time_oldest) = row.oldest;
    w.questionField(r, field::Time_old) = row.old;
    w.questionField(r, field::Time_New) = row.newest;
  }
  w.Show_Result_Board();
  for (int r = 1; r <= 6; ++r) {
    const Row& row = rows[static_cast<std::size_t>(r - 1)];
    EXPECT_EQ(w.questionField(static_cast<std::int16_t>(r), field::Status), row.status) << "row " << r;
    EXPECT_EQ(w.control("Lab_Risult_Time_oldest", r).text, row.oldestCell) << "row " << r;
    EXPECT_EQ(w.control("Lab_Risult_Time_old", r).text, row.oldCell) << "row " << r;
    EXPECT_EQ(w.control("Lab_Risult_Time_New", r).text, row.newCell) << "row " << r;
    const auto& comment = w.control("Lab_Risult_Time_Comment", r);
    EXPECT_EQ(comment.text, row.comment) << "row " << r;
    // A comment with text sits at 350 in its row box; an empty one is moved to -2000.
    EXPECT_EQ(comment.top, row.comment.empty() ? -2000 : 350) << "row " << r;
  }
  // Mark colours: fast dark green, medium magenta, slow red.
  EXPECT_EQ(w.control("Lab_Risult_Time_oldest", 2).foreColor, 0x0000FFu);
  EXPECT_EQ(w.control("Lab_Risult_Time_old", 2).foreColor, 0x156501u);
  EXPECT_EQ(w.control("Lab_Risult_Time_oldest", 5).foreColor, 0xFF00FFu);

  struct Look {
    int row;
    toolkit::Color back, fore;
    float size;
  };
  for (const Look& l : {Look{1, 0xC0FFC0, 0x0000FF, 18}, Look{2, 0x47AB3D, 0xFFFFFF, 17},
                        Look{3, 0x008000, 0xFFFFFF, 18}}) {
    const auto& comment = w.control("Lab_Risult_Time_Comment", l.row);
    EXPECT_EQ(comment.backColor, l.back) << "row " << l.row;
    EXPECT_EQ(comment.foreColor, l.fore) << "row " << l.row;
    EXPECT_EQ(comment.font->size, l.size) << "row " << l.row;
    EXPECT_EQ(comment.width, 1600) << "row " << l.row;
  }
  EXPECT_EQ(w.control("Lab_Risult_Time_Comment", 4).backColor, 0xFFFFFFu);
}

TEST_F(RowScoreTest, EachRowIsMarkedByTheLengthOfItsOwnEnglishBlanksIncluded) {
  // "take part in" has 12 characters, blanks included: 16 seconds are fast for it (below 18),
  // would be medium without its blanks, and are slow for "a".
  std::vector<Word> words;
  for (int r = 1; r <= 7; ++r) {
    // Odd records hold "a" and even ones the phrase. After a scroll every row therefore shows a
    // record of the other length, and it would get a wrong mark if it kept the old record's
    // limits.
    words.push_back(r % 2 == 0 ? Word{u"take part in", u"参加する"} : Word{u"a", u"一つの"});
  }
  writeWords(words);
  auto& w = openTraining();
  for (std::int16_t r = 1; r <= 7; ++r) {
    w.questionField(r, field::Time_oldest) = u"16";
    w.questionField(r, field::Time_old) = u"16";
    w.questionField(r, field::Time_New) = r == 2 ? u"9999" : u"16";
  }
  w.Show_Result_Board();
  // Scrolled by one, every row shows another record than before, of the other length, and
  // record 2's empty new time comes into a row that showed a time.
  for (const int top : {0, 1}) {
    // Down scrolls by one record, so row r then shows record r + 1.
    if (top == 1) program.pressKey(toolkit::key::Down);
    ASSERT_EQ(w.boardTop(), top);
    for (int row = 1; row <= 6; ++row) {
      const int record = top + row;
      // The phrase's fast limit of 18 makes 16 s fast. For "a" both limits are 3, so 16 s is slow
      // and its status 000 is stored as "0".
      const bool phrase = record % 2 == 0;
      const Text cell = phrase ? u"◎ 16 秒" : u"▲ 16 秒";
      EXPECT_EQ(w.control("Lab_Risult_Time_oldest", row).text, cell) << top << " row " << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_old", row).text, cell) << top << " row " << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_New", row).text, record == 2 ? u"" : cell) << top << " row " << row;
      EXPECT_EQ(w.questionField(static_cast<std::int16_t>(record), field::Status),
                phrase ? (record == 2 ? u"550" : u"555") : u"0") << "record " << record;
      // Only status 555 earns the pass comment. Record 2, with its blank new time, scores 550 and
      // gets none.
      EXPECT_EQ(w.control("Lab_Risult_Time_Comment", row).text,
                phrase && record != 2 ? u" ◎ 合格" : u"") << top << " row " << row;
    }
  }
}

}  // namespace
}  // namespace training_test
