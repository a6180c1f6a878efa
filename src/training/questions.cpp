// The questions of a block one after the other, and the time the pupil takes for each: whole
// seconds from the question's display to the accepted answer, five more for every hint.

#include <string>

#include "training/training_window.h"

namespace training {

using toolkit::Text;
using toolkit::TextView;

namespace {

// The question number as the frame caption shows it: full-width, behind an ideographic
// space where the sign of a positive number stands.
Text fullWidthNumber(std::int16_t n) {
  Text out = n < 0 ? u"－" : u"　";
  for (char ch : std::to_string(n < 0 ? -n : n)) {
    out.push_back(static_cast<char16_t>(u'０' + (ch - '0')));
  }
  return out;
}

// The seconds of the day of a time-of-day text, "H:MM:SS" or "HH:MM:SS".
long secondsOfDay(TextView time) {
  if (time.size() == 8) {
    return 3600 * numberOf(time.substr(0, 2)) + 60 * numberOf(time.substr(3, 2)) +
           numberOf(time.substr(6, 2));
  }
  return 3600 * numberOf(time.substr(0, 1)) + 60 * numberOf(time.substr(2, 2)) +
         numberOf(time.substr(5, 2));
}

}  // namespace

void WORD_TRAINING_TEST::Show_Next_Question() {
  ++Question_No;
  if (Question_No > Block_Size || Question_No > Question_Count) {
    // The block, or the list, is done.
    Show_Result_Board();
    return;
  }
  Mistake_Count = 0;
  control("BackBoad01").text =
      u"  " + BackBoad_Caption + u"問題" + fullWidthNumber(Question_No) + u"  ";
  control("Text_Answer_01").text.clear();  // the English is never shown with its question
  control("Fram_Information_01").top = -2920;
  control("Fram_Kind_Hint").top = -2000;
  control("Fram_F6_HINT").top = -2000;
  control("Fram_F6_HINT_ADD").top = -4000;
  control("Fram_Input_Data").top = -3000;
  Hint_Count = 0;
  Penalty_Seconds = u"0";
  Start_Time = program().clock().timeOfDay();
  Course_Menu_Shown = 0;
  for (int f = 1; f <= field::COUNT; ++f) {
    Current_Question[static_cast<std::size_t>(f)] = Q(Question_No, f);
  }
  control("Lab_Japanese01").text = Current_Question[field::Meaning_1];
  control("Lab_Japanese02").text = Current_Question[field::Meaning_2];
  control("Fram_sample_01").top = -3920;
}

void WORD_TRAINING_TEST::Record_Answer_Time() { Calc_Answer_Time(); }

// The times carry no date: an answer after midnight to a question shown before it comes out
// negative, and stays so.
void WORD_TRAINING_TEST::Calc_Answer_Time() {
  const long shown = secondsOfDay(Start_Time);
  const long answered = secondsOfDay(program().clock().timeOfDay());
  const auto elapsed = static_cast<std::int32_t>(answered - shown + numberOf(Penalty_Seconds));
  Q(Question_No, field::Time_New) = numberText(elapsed);
}

}  // namespace training
