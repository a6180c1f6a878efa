// The pages before a course: the first start page with the mascots' dialogue, the
// explanation page and the course menu, and the captions of the function keys while they
// and the course pages are shown.

#include <cstdio>

#include "training/training_window.h"

namespace training {

using toolkit::Control;

void WORD_TRAINING_TEST::Show_Start_Menu() {
  control("Fram_Information_01").top = -2920;
  control("Fram_Kind_Hint").top = -2000;
  control("Fram_F6_HINT").top = -2000;
  control("Fram_F6_HINT_ADD").top = -4000;
  control("Fram_sample_01").top = -3920;

  toolkit::place(control("Pic_Start_MENU"), 350, 200, 11000, 6400);
  toolkit::place(control("Pic_Start_MENU_01"), 100, 100, 10700, 6150);
  Control& heading = control("Lab_Start_Menu01_MIDASHI");
  toolkit::place(heading, 200, 200, 5000, 500);
  heading.borderStyle = 0;
  toolkit::place(control("Shap_Start_Menu01_MIDASHI"), 140, 150, 4600, 500);
  // The dialogue lines are wider than the page: what lies beyond its edge is cut off.
  for (int n = 1; n <= 11; ++n) {
    char name[40];
    std::snprintf(name, sizeof name, "Lab_Start_Menu01_Sentence_%02d", n);
    Control& sentence = control(name);
    toolkit::place(sentence, 800.0f + 400.0f * static_cast<float>(n - 1), 150, 11000, 400);
    sentence.borderStyle = 0;
  }
  toolkit::placeLevelLine(control("Line_Start_Menu01_Sentence"), 5600, 3100, 6700);

  Screen_State = START_PAGE;
  setStartKeys();
}

void WORD_TRAINING_TEST::setStartKeys() {
  setFunctionKeys({{{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"", 14}, {u"", 14}, {u"", 14},
                    {u"", 14}, {u"END", 14}}});
}

// The captions of the start page stay.
void WORD_TRAINING_TEST::Show_Explanation_Page() {
  toolkit::place(control("Pic_Start1_MENU"), 350, 200, 11000, 6400);
  toolkit::place(control("Pic_Start1_MENU_01"), 100, 100, 10700, 6150);
  toolkit::place(control("Lab_Start1_MENU_01"), 0, 200, 10700, 6200);
  toolkit::placeLevelLine(control("Line_Start2_Menu01_Sentence_01"), 1895, 1800, 9550);
  toolkit::placeLevelLine(control("Line_Start2_Menu01_Sentence_02"), 3780, 1900, 7900);
  toolkit::placeLevelLine(control("Line_Start2_Menu01_Sentence_03"), 5040, 230, 4650);
  Control& prompt = control("Lab_Pic_Start1_MENU_COM");
  prompt.top = 6870;
  prompt.left = 800;
  prompt.width = 5200;
  Screen_State = EXPLANATION_PAGE;
}

// The caller sets the screen state.
void WORD_TRAINING_TEST::Show_Course_Menu() {
  control("Lab_Pic_Start1_MENU_COM").top = -20000;
  toolkit::place(control("Pic_Start2_MENU"), 350, 200, 11000, 6400);
  toolkit::place(control("Pic_Start2_MENU_01"), 200, 200, 10500, 5900);
  toolkit::place(control("Lab_Start2_MENU_01"), 500, 1500, 8000, 6200);
  setCourseMenuKeys();
  Course_Menu_Shown = 1;
}

// The F2 to F7 buttons name the course their key starts.
void WORD_TRAINING_TEST::setCourseMenuKeys() {
  setFunctionKeys({{{u"HELP", 14}, {u"産卵期", 14}, {u"ふ化時", 14}, {u"雛誕生", 14}, {u"幼鳥期", 14},
                    {u"成鳥期", 14}, {u"旅立ち", 14}, {u"END", 14}}});
}

// The prompt line keeps whatever text it holds.
void WORD_TRAINING_TEST::Set_Course_Page_Keys() {
  setFunctionKeys({{{u"NEXT", 14}, {u"", 12}, {u"NEXT", 14}, {u"", 14}, {u"", 14}, {u"", 14},
                    {u"NOTICE", 12}, {u"END", 14}}});
  Control& prompt = control("Lab_Pic_Start1_MENU_COM");
  prompt.top = 6870;
  prompt.left = 800;
  prompt.width = 5200;
}

}  // namespace training
