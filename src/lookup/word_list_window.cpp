/*
 * Shows the saved word list in one list box, three rows per word: the word and its two meaning
 * lines, with the whole meaning left out. Form_Load parks the list off-screen while the function
 * keys are hidden, then places and sizes it. It fills the list from the file until the end mark or
 * the last whole record, and puts the function keys below the list. F2 and the test button open
 * the training window when one is registered and unload this one; F8 and its button end the
 * program.
 */
#include "lookup/word_list_window.h"

#include "lookup/function_keys.h"
#include "lookup/window_names.h"
#include "lookup/word_list_file.h"
#include "toolkit/text_file.h"

namespace lookup {

using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Font;
using toolkit::Text;

WORD_MEAN_02::WORD_MEAN_02(toolkit::Program& program, std::filesystem::path wordListPath)
    : Form(program, windows::WORD_LIST), wordListPath_(std::move(wordListPath)) {}

toolkit::FormDesign WORD_MEAN_02::design() const {
  toolkit::FormDesign d;
  d.caption = u"ワードみつけ隊 ソフト";
  d.backColor = 0xFFFFFF;
  d.font = Font{u"ＭＳ Ｐ明朝", 12};
  d.controls = functionKeyButtons(1);

  Control list = toolkit::designControl(ControlKind::ListBox, "List1", 3495, 855, 3525, 1980);
  list.tabIndex = 0;
  d.controls.push_back(std::move(list));

  Control maker = toolkit::designControl(ControlKind::Label, "LabMaker", 0, -15, 1035, 300);
  maker.text = u"Label3";
  maker.font = Font{u"ＭＳ Ｐ明朝", 12, true};
  maker.foreColor = 0x00C000;
  maker.backColor = 0xFFFFFF;
  maker.tabIndex = 9;
  d.controls.push_back(std::move(maker));
  return d;
}

void WORD_MEAN_02::Form_Load() {
  keyPreview = true;
  windows::placeWindow(*this);
  Control& list = control("List1");
  list.top = -6000;
  hideFunctionKeys(*this);
  list.top = 100;
  list.left = 100;
  list.width = 9000;
  resizeList(list, 5000);

  // A missing file reads as a list with no word; a file cut short shows its whole records.
  toolkit::TextFileReader file(wordListPath_);
  while (auto record = readWordRecord(file)) {
    // A record whose word is the end mark closes the list, and nothing after it is read.
    if (record->word == END_MARK) break;
    list.items.add(std::move(record->word));  // the whole meaning is not shown
    list.items.add(std::move(record->meaning1));
    list.items.add(std::move(record->meaning2));
  }

  Control& maker = control("LabMaker");
  maker.top = 5000;
  maker.left = 3000;
  maker.width = 6050;
  maker.text = Text(CREDIT_LINE);
  const float h = list.height;
  // The keys sit just under the list, so a list 5000 high puts them at 5380 and 5900.
  placeFunctionKeys(*this, h + 380, h + 300 + 600);
}

void WORD_MEAN_02::Form_KeyDown(toolkit::KeyCode keyCode, toolkit::ShiftState) {
  // Keys do nothing until Form_Load has placed the list at 100.
  if (control("List1").top != 100) return;
  if (keyCode == toolkit::key::F2) openTraining();
  if (keyCode == toolkit::key::F8) program().end();
}

// Clicks are routed by control name, and any other name does nothing.
void WORD_MEAN_02::onClick(Control& c) {
  if (c.name == "ComF8") ComF8_Click();
  if (c.name == "ComTest01") ComTest01_Click();
}

void WORD_MEAN_02::ComF8_Click() { program().end(); }

void WORD_MEAN_02::ComTest01_Click() { openTraining(); }

void WORD_MEAN_02::openTraining() {
  // Until the program has a training window, the keys that lead there do nothing.
  if (!program().isRegistered(windows::TRAINING)) return;
  program().show(windows::TRAINING);
  program().unload(*this);
}

}  // namespace lookup
