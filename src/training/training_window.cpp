// Load, fixed layout, function-key bar, activation and the mouse notice of the training
// window.

#include "training/training_window.h"

#include <stdexcept>

#include "lookup/window_names.h"
#include "lookup/word_list_file.h"

namespace training {

using toolkit::Control;
using toolkit::Text;

WORD_TRAINING_TEST::WORD_TRAINING_TEST(toolkit::Program& program, std::filesystem::path wordListPath)
    : Form(program, windows::TRAINING), wordListPath_(std::move(wordListPath)) {}

std::size_t WORD_TRAINING_TEST::checked(int index) {
  if (index < 0 || index > ARRAY_BOUND) throw std::out_of_range("subscript out of range");
  return static_cast<std::size_t>(index);
}

void WORD_TRAINING_TEST::consistencyCheck(bool holds, const char* what) {
  if (!holds) endAtOnce(what);
}

void WORD_TRAINING_TEST::endAtOnce(const char* what) {
  throw std::logic_error(std::string("training window: ") + what);
}

const Text& WORD_TRAINING_TEST::wordSlot(std::int16_t slot, int fieldNo) const {
  return Word_Slot.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(fieldNo));
}

const Text& WORD_TRAINING_TEST::questionField(std::int16_t record, int fieldNo) const {
  return Question_List.at(checked(field::COUNT * (record - 1) + fieldNo));
}

void WORD_TRAINING_TEST::Form_Load() {
  Set_Form_Position();
  Control& board = control("BackBoad01");
  board.width = 11200;
  board.left = 100;
  board.top = 30;
  board.height = 6850;
  control("Pic_Start1_MENU").top = -11350;
  control("Pic_Start2_MENU").top = -11350;
  control("Pic_Course_02").top = -11350;
  for (const char* page : {"Pic_Course_03", "Pic_Course_04", "Pic_Course_05", "Pic_Course_06",
                           "Pic_Course_07"}) {
    control(page).top = -30000;
  }

  Build_Word_Array();
  // Without a usable word the word list window has taken over and this window is closed:
  // nothing of it may be touched any more.
  if (Usable_Word_Found == 0) return;

  Layout_Training_Window();
  BackBoad_Caption = control("BackBoad01").text;
  Show_Result_Board();
  Screen_State = PREVIEW;

  // The board previews the words to be learnt: no times and no time headings.
  control("Lab_Risult_Midashi_01").text = u"今回学習する単語";
  for (const char* header : {"Lab_Risult_Time_oldest", "Lab_Risult_Time_old", "Lab_Risult_Time_New",
                             "Lab_Risult_Time_Comment"}) {
    control(header, 0).text = u" ";
  }
  for (int row = 1; row <= 6; ++row) {
    control("Lab_Risult_English", row).width = 7000;
    control("Lab_Risult_Time_oldest", row).top = -4440;
    control("Lab_Risult_Time_old", row).top = -4440;
    control("Lab_Risult_Time_New", row).top = -4440;
  }
}

void WORD_TRAINING_TEST::Set_Form_Position() {
  keyPreview = true;
  windows::placeWindow(*this);
}

void WORD_TRAINING_TEST::Layout_Training_Window() {
  struct Place {
    const char* name;
    float left, top, width, height;
  };
  constexpr Place questionArea[] = {
      {"MondaiBun01", 225, 340, 9000, 390},         {"Lab_back01", 150, 750, 10800, 1200},
      {"Lab_Japanese_Caption", 300, 800, 2000, 300}, {"Lab_Japanese01", 300, 1150, 10500, 380},
      {"Lab_Japanese02", 300, 1550, 10500, 370},     {"Lab_Answer01", 150, 2000, 10800, 870},
      {"Lab_Answer_Caption", 300, 2050, 10000, 300}, {"Text_Answer_01", 400, 2450, 10400, 300},
      {"Lab_Answer_01", 330, 2400, 10500, 400},
  };
  for (const Place& p : questionArea) {
    Control& c = control(p.name);
    c.left = p.left;
    c.top = p.top;
    c.width = p.width;
    c.height = p.height;
  }
  control("Fram_Information_01").top = -12910;
  control("Fram_Input_Data").top = -13700;

  // The function-key bar: the buttons stand 50 apart, with 150 between F4 and F5.
  Control& bar = control("FramFactionKey");
  bar.left = 750;
  bar.top = 7120;
  bar.width = 10000;
  bar.height = 1150;
  Control& f1 = control("ComHelp");
  f1.top = 560;
  f1.height = 500;
  f1.width = 1150;
  f1.left = 150;
  constexpr float gap[] = {0, 50, 100, 150, 300, 400, 450, 500};
  for (std::size_t k = 1; k < FUNCTION_KEYS.size(); ++k) {
    Control& key = control(FUNCTION_KEYS[k]);
    key.top = f1.top;
    key.height = f1.height;
    key.width = k == 4 ? f1.width + 50 : f1.width;
    key.left = 150 + static_cast<float>(k) * f1.width + gap[k];
  }

  // The credit line, in the strip between the question frame and the function-key bar; set
  // to the right, clear of the prompt line that shares the strip.
  Control& maker = control("LabMaker");
  maker.alignment = toolkit::Alignment::Right;
  maker.left = 5400;
  maker.top = 6885;
  maker.text = Text(lookup::CREDIT_LINE);

  control("FramAdd1").top = -5330;
  control("Pic_Result_Board01").top = -10000;
  control("Lab_Pic_Start1_MENU_COM").top = -20000;
  Show_Start_Menu();
}

void WORD_TRAINING_TEST::setFunctionKeys(const std::array<KeyCaption, 8>& keys) {
  for (std::size_t k = 0; k < FUNCTION_KEYS.size(); ++k) {
    Control& key = control(FUNCTION_KEYS[k]);
    key.text = Text(keys[k].caption);
    key.font->size = keys[k].size;
  }
}

void WORD_TRAINING_TEST::Form_Activate() { setFocus(control("Text_Answer_01")); }

void WORD_TRAINING_TEST::onClick(Control& c) {
  if (c.name == "ComHelp") ComHelp_Click();
  if (c.name == "ComSecret") ComSecret_Click();
  if (c.name == "ComNext") ComNext_Click();
  if (c.name == "ComPass") ComPass_Click();
  if (c.name == "ComCorrection") ComCorrection_Click();
  if (c.name == "ComHint") ComHint_Click();
  if (c.name == "ComRepeat") ComRepeat_Click();
  if (c.name == "ComMenu") ComMenu_Click();
}

// The buttons only stand for the keys: a click tells the pupil that the mouse is not used.
void WORD_TRAINING_TEST::ComHelp_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComSecret_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComNext_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComPass_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComCorrection_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComRepeat_Click() { showMouseNotice(); }
void WORD_TRAINING_TEST::ComMenu_Click() { showMouseNotice(); }

void WORD_TRAINING_TEST::ComHint_Click() {
  // The warning may have been brought in front of the notice.
  zOrderFront(control("FramAdd1"));
  showMouseNotice();
}

void WORD_TRAINING_TEST::showMouseNotice() {
  toolkit::place(control("FramAdd1"), 5350, 200, 5340, 1400);
  setFocus(control("Text_Answer_01"));
}

}  // namespace training
