// Going on from the result board: the words that have passed leave the list, the others keep
// their order with their times one step older, and the next block starts from the first. When
// no word is left, the words are read again and the course menu returns.

#include "training/training_window.h"

namespace training {

using toolkit::Text;

void WORD_TRAINING_TEST::Sweep_Passed_Words() {
  Kept_Count = 0;
  for (Loop_Index = 1;; ++Loop_Index) {
    if (Q(Loop_Index, field::Status) != PASSED_MARK) {
      ++Kept_Count;
      const int kept = field::COUNT * (Kept_Count - 1);
      for (int f = 1; f <= field::Status; ++f) Kept_List[checked(kept + f)] = Q(Loop_Index, f);
      // Every time moves one step older, asked in the block or not.
      Kept_List[checked(kept + field::Time_oldest)] = Q(Loop_Index, field::Time_old);
      Kept_List[checked(kept + field::Time_old)] = Q(Loop_Index, field::Time_New);
      Kept_List[checked(kept + field::Time_New)] = Text(NO_TIME);
    }
    if (Loop_Index == Question_Count) break;
  }

  if (Kept_Count == 0) {
    // Every word has passed: all of them come back, in the next order.
    control("Pic_Result_Board01").top = -35000;
    Screen_State = COURSE_MENU;
    Question_No = 0;
    Build_Word_Array();
    if (Usable_Word_Found == 0) return;  // the word list window has taken over
    Show_Course_Menu();
    return;
  }

  for (int i = 1; i <= field::COUNT * Kept_Count; ++i) Question_List[checked(i)] = Kept_List[checked(i)];
  Question_Count = Kept_Count;
  control("Pic_Result_Board01").top = -35000;
  Question_No = 0;
  Screen_State = TRAINING_NEXT;
  Show_Next_Question();
}

}  // namespace training
