// The word table of the training window: 69 word slots filled from the word-list file, and
// the word array copied from the used slots, the base order of every question list.

#include <string>

#include "lookup/window_names.h"
#include "lookup/word_list_file.h"
#include "toolkit/text_file.h"
#include "training/training_window.h"

namespace training {

using lookup::END_MARK;
using toolkit::Text;

void WORD_TRAINING_TEST::Build_Word_Array() {
  for (int i = 1; i <= WORD_ARRAY_CLEARED; ++i) Word_Array[checked(i)].clear();

  // Every slot starts from its built-in contents: a sample word in slot 1, the rest free.
  for (int k = 1; k <= SLOT_COUNT; ++k) {
    auto& slot = Word_Slot[static_cast<std::size_t>(k)];
    slot = {};
    slot[0] = toolkit::fromUtf8(std::to_string(k));
    slot[1] = Text(END_MARK);
  }
  Word_Slot[1][1] = u"か　　";
  Word_Slot[1][2] = u"選";
  Word_Slot[1][3] = u"choice";
  Word_Slot[2][3] = u"printing press";

  Read_Word_List();
  if (Usable_Word_Found == 0) return;

  // The used slots up to the first free one, seven fields each.
  Word_Field_Count = 0;
  for (Slot_No = 1;; ++Slot_No) {
    const auto& slot = Word_Slot.at(static_cast<std::size_t>(Slot_No));
    consistencyCheck(numberOf(slot[0]) == Slot_No, "word slot out of order");
    if (slot[1] == END_MARK) break;
    for (std::size_t f = 1; f <= WORD_FIELDS; ++f) {
      ++Word_Field_Count;
      Word_Array[checked(Word_Field_Count)] = slot[f];
    }
  }
  if (Word_Field_Count == 0) {
    // The words read fill no slot (a first meaning line that reads "9999" marks its slot
    // free): there is no question to ask, as with a file without a usable word.
    Usable_Word_Found = 0;
    handOverToWordList();
    return;
  }

  Reorder_Questions();
}

void WORD_TRAINING_TEST::Read_Word_List() {
  {
    // A missing file reads as a file without a record; a file cut short keeps the whole
    // records before the cut. Words past the 68th that the slots can hold are read and
    // left out, so that the last slot stays free and ends the words.
    toolkit::TextFileReader file(wordListPath_);
    Usable_Word_Found = 0;
    Stored_Record_Count = 0;
    while (auto record = lookup::readWordRecord(file)) {
      Read_Word = std::move(record->word);
      Read_Meaning = std::move(record->meaning);
      Read_Meaning_1 = std::move(record->meaning1);
      Read_Meaning_2 = std::move(record->meaning2);
      if (Read_Word == END_MARK) break;
      if (Read_Meaning.empty()) continue;  // a word without a meaning is not drilled
      Usable_Word_Found = 1;
      if (Stored_Record_Count >= SLOT_COUNT - 1) continue;
      ++Stored_Record_Count;
      auto& slot = Word_Slot[static_cast<std::size_t>(Stored_Record_Count)];
      slot[1] = Read_Meaning_1;
      slot[2] = Read_Meaning_2;
      slot[3] = Read_Word;
    }
  }  // the file is closed here, before anything else may read it

  if (Usable_Word_Found == 0) handOverToWordList();
}

void WORD_TRAINING_TEST::handOverToWordList() {
  // Nothing to drill: the word list window shows what the file holds instead.
  program().show(windows::WORD_LIST);
  program().unload(*this);
}

}  // namespace training
