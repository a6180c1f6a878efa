// The key handler of the training window. The window sees every key before the focused
// control: it acts by the screen on show, and the key then goes on to the control (the
// answer box, as a rule), unless the handler has closed the window.

#include <initializer_list>

#include "lookup/window_names.h"
#include "training/training_window.h"

namespace training {

using toolkit::Control;
using toolkit::KeyCode;
namespace key = toolkit::key;

namespace {

bool isAnyOf(KeyCode keyCode, std::initializer_list<KeyCode> keys) {
  for (KeyCode k : keys) {
    if (k == keyCode) return true;
  }
  return false;
}

}  // namespace

void WORD_TRAINING_TEST::Form_KeyDown(KeyCode keyCode, toolkit::ShiftState) {
  // Whatever the key, the mouse notice and the warning go.
  control("FramAdd1").top = -5330;
  control("Fram_warn_01").top = -5300;

  const bool next = isAnyOf(keyCode, {key::F1, key::F3, key::Space});
  const bool up = isAnyOf(keyCode, {key::Up, key::F4, key::F5});
  const bool down = isAnyOf(keyCode, {key::Down, key::F6, key::F7});
  const bool notYet = isAnyOf(keyCode, {key::F2, key::F4, key::F5, key::F6, key::F7});

  switch (Screen_State) {
    case PREVIEW:
      if (next) {
        Sweep_Passed_Words();
        if (!isLoaded()) return;
        setStartKeys();
        control("Pic_Result_Board01").top = -11350;
        Screen_State = START_PAGE;
      } else if (up) {
        scrollBoardUp();
      } else if (down) {
        scrollBoardDown();
      } else if (keyCode == key::F8) {
        openWordList();
      }
      return;

    case START_PAGE:
      if (keyCode == key::F1 || keyCode == key::F3) {
        Screen_State = EXPLANATION_PAGE;
        control("Pic_Start_MENU").top = -100000;
        Show_Explanation_Page();
      } else if (notYet) {
        showWarning();
      } else if (keyCode == key::F8) {
        openWordList();
      }
      return;

    case EXPLANATION_PAGE:
      if (keyCode == key::F1 || keyCode == key::F3) {
        Screen_State = COURSE_MENU;
        control("Pic_Start1_MENU").top = -100000;
        Show_Course_Menu();
      } else if (notYet) {
        zOrderFront(control("Fram_warn_01"));
        showWarning();
      } else if (keyCode == key::F8) {
        openWordList();
      }
      return;

    case COURSE_MENU:
      if (keyCode >= key::F2 && keyCode <= key::F7) {
        Course_No = static_cast<std::int16_t>(keyCode - 111);
        Screen_State = COURSE_PAGE;
        control("Pic_Start2_MENU").top = -100000;
        Set_Course_Page_Keys();
        Start_Selected_Course();
      } else if (keyCode == key::F8) {
        openWordList();
      }
      return;

    case COURSE_PAGE:
      if (isAnyOf(keyCode, {key::F1, key::F3, key::F4, key::F5, key::F6, key::F7})) {
        control("Lab_Pic_Start1_MENU_COM").top = -6870;
        Screen_State = TRAINING;
        for (const char* page : {"Pic_Course_02", "Pic_Course_03", "Pic_Course_04", "Pic_Course_05",
                                 "Pic_Course_06", "Pic_Course_07"}) {
          control(page).top = -100000;
        }
        setTrainingKeys();
        Start_Time = program().clock().timeOfDay();
      } else if (keyCode == key::F2) {
        // Course 3's page goes, whichever course was chosen.
        control("Pic_Course_03").top = -10000;
        zOrderFront(control("Fram_warn_01"));
        showWarning();
      } else if (keyCode == key::F8) {
        openWordList();
      }
      return;

    case RESULT_BOARD:
      if (next) {
        Sweep_Passed_Words();
        // Every word had passed and the file gave none to read again: the word list
        // window has taken over.
        if (!isLoaded()) return;
        if (Course_Menu_Shown == 1) {
          setCourseMenuKeys();
        } else {
          setTrainingKeys();
        }
      } else if (up) {
        scrollBoardUp();
      } else if (down) {
        scrollBoardDown();
      } else if (keyCode == key::F8) {
        program().end();
      }
      return;

    default:
      trainingKeyDown(keyCode);
      return;
  }
}

void WORD_TRAINING_TEST::scrollBoardUp() {
  if (Board_Top == 0) return;
  --Board_Top;
  Fill_Result_Rows();
}

// Until the last row shows the last record; six records or fewer never scroll.
void WORD_TRAINING_TEST::scrollBoardDown() {
  if (Question_Count == Board_Record || Question_Count < 7) return;
  ++Board_Top;
  Fill_Result_Rows();
}

// The next key hides it again.
void WORD_TRAINING_TEST::showWarning() {
  toolkit::place(control("Fram_warn_01"), 3300, 2660, 4860, 1170);
}

// The word list window takes over and this one closes; nothing of it may be touched after.
void WORD_TRAINING_TEST::openWordList() {
  program().show(windows::WORD_LIST);
  program().unload(*this);
}

void WORD_TRAINING_TEST::setTrainingKeys() {
  setFunctionKeys({{{u"HELP", 14}, {u"ＳＥＣＲＥＴ", 12}, {u"NEXT", 14}, {u"PASS", 14},
                    {u"I  CAN", 14}, {u"HINT", 14}, {u"ＲＥＰＥＡＴ", 12}, {u"END", 14}}});
}

}  // namespace training
