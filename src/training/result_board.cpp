// The result board: the question list six records at a time, each with its first meaning
// line, its English, its last three answer times with their marks and a comment. Filling a
// row scores it and keeps the score in the record's status.

#include <array>

#include "training/training_window.h"

namespace training {

using toolkit::Control;
using toolkit::Text;

namespace {

constexpr std::array<const char*, 7> kCells = {
    "Lab_Risult_No",       "Lab_Risult_Japanese", "Lab_Risult_English",    "Lab_Risult_Time_oldest",
    "Lab_Risult_Time_old", "Lab_Risult_Time_New", "Lab_Risult_Time_Comment"};

}  // namespace

void WORD_TRAINING_TEST::Show_Result_Board() {
  toolkit::place(control("Pic_Result_Board01"), 350, 200, 11000, 6400);
  toolkit::place(control("Pic_Result_Board02"), 330, 100, 10700, 5900);
  Control& title = control("Lab_Risult_Midashi_01");
  toolkit::place(title, 20, 200, 3500, 300);
  title.text = u"今回の結果";

  // The header row.
  toolkit::place(control("Pic_Risult_Item", 0), 50, 50, 10500, 800);
  struct Header {
    const char* name;
    float top, left, width, height;
    toolkit::TextView caption;
  };
  constexpr std::array<Header, 7> headers = {{
      {"Lab_Risult_No", 90, 50, 1400, 300, u" 番号 "},
      {"Lab_Risult_Japanese", 90, 600, 5000, 350, u"   問 題 文　"},
      {"Lab_Risult_English", 440, 780, 2000, 350, u" 問 題 の 正 解　"},
      {"Lab_Risult_Time_oldest", 440, 3000, 1600, 350, u"前々回の時間"},
      {"Lab_Risult_Time_old", 440, 4700, 1600, 350, u"前回の時間"},
      {"Lab_Risult_Time_New", 440, 6400, 1600, 350, u"今回の時間"},
      {"Lab_Risult_Time_Comment", 440, 8500, 1600, 350, u"評　価"},
  }};
  for (const Header& h : headers) {
    Control& c = control(h.name, 0);
    toolkit::place(c, h.top, h.left, h.width, h.height);
    c.backColor = 0xFFFFFF;
    c.text = Text(h.caption);
  }

  // Six rows: the meaning spans the top of a row, the English, the times and the comment
  // share its lower half.
  for (int row = 1; row <= 6; ++row) {
    toolkit::place(control("Pic_Risult_Item", row), 820.0f * static_cast<float>(row) + 50, 50, 10500, 800);
    toolkit::place(control("Lab_Risult_No", row), 90, 50, 400, 300);
    Control& meaning = control("Lab_Risult_Japanese", row);
    toolkit::place(meaning, 80, 600, 10000, 330);
    meaning.foreColor = 0x47AB3D;
    Control& english = control("Lab_Risult_English", row);
    toolkit::place(english, 350, 780, 2000, 350);
    english.font->size = 16;
    toolkit::place(control("Lab_Risult_Time_oldest", row), 440, 3000, 1600, 350);
    toolkit::place(control("Lab_Risult_Time_old", row), 440, 4700, 1600, 350);
    toolkit::place(control("Lab_Risult_Time_New", row), 440, 6400, 1600, 350);
    Control& comment = control("Lab_Risult_Time_Comment", row);
    toolkit::place(comment, 350, 8500, 1600, 480);
    comment.text.clear();
    zOrderFront(comment);
    for (const char* cell : kCells) control(cell, row).backColor = 0xFFFFFF;
  }

  Board_Top = 0;
  Fill_Result_Rows();
  Screen_State = RESULT_BOARD;
  setFunctionKeys({{{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"↑", 14}, {u"↑", 14}, {u"↓", 14},
                    {u"↓", 14}, {u"END", 14}}});
}

void WORD_TRAINING_TEST::Fill_Result_Rows() {
  for (int row = 1; row <= 6; ++row) {
    for (const char* cell : kCells) control(cell, row).text.clear();
  }
  // A time cell shows its seconds unless it holds no time yet, or the preset of an
  // earlier answer, which is scored but not shown.
  const auto timeText = [](const Text& time) { return time + u" 秒"; };
  for (Loop_Index = 1;; ++Loop_Index) {
    Row_Score = 0;
    Board_Record = static_cast<std::int16_t>(Board_Top + Loop_Index);
    control("Lab_Risult_Japanese", Loop_Index).text = Q(Board_Record, field::Meaning_1);
    control("Lab_Risult_English", Loop_Index).text = Q(Board_Record, field::English);
    control("Lab_Risult_No", Loop_Index).text = numberText(Board_Record);

    const Text& oldest = Q(Board_Record, field::Time_oldest);
    if (oldest != NO_TIME) {
      if (oldest != PRESET_TIME) control("Lab_Risult_Time_oldest", Loop_Index).text = timeText(oldest);
      Mark_Time_oldest();
    }
    const Text& old = Q(Board_Record, field::Time_old);
    if (old != NO_TIME) {
      if (old != PRESET_TIME) control("Lab_Risult_Time_old", Loop_Index).text = timeText(old);
      Mark_Time_old();
    }
    const Text& newest = Q(Board_Record, field::Time_New);
    if (newest != NO_TIME) control("Lab_Risult_Time_New", Loop_Index).text = timeText(newest);
    Mark_Time_New();

    Q(Board_Record, field::Status) = numberText(Row_Score);
    Row_Score = 0;
    if (Loop_Index == Question_Count || Loop_Index == 6) break;
  }
}

}  // namespace training
