// The question list: every build holds all words of the word array. The first build of the
// run keeps the order of the file; after it a reverse and a three-pile interleave take
// turns, so that a course started again meets the words in another order.

#include "lookup/word_list_file.h"
#include "training/training_window.h"

namespace training {

using toolkit::Text;

Text& WORD_TRAINING_TEST::Q(int record, int fieldNo) {
  return Question_List[checked(field::COUNT * (record - 1) + fieldNo)];
}

void WORD_TRAINING_TEST::Reorder_Questions() {
  ++List_Build_Count;
  Pile_No = 0;
  switch (List_Build_Count) {
    case 1:
      Build_Question_List();
      break;
    case 2:
    case 4:
    case 6:
      Reverse_Words();
      break;
    case 3:
    case 5:
      Interleave_Words();
      break;
    default:  // the seventh build: the counter goes back to the first interleave
      List_Build_Count = 3;
      Interleave_Words();
      break;
  }
}

void WORD_TRAINING_TEST::Build_Question_List() {
  const int n = Slot_No - 1;
  consistencyCheck(Word_Field_Count == WORD_FIELDS * n, "word array and slots disagree");
  Fill_Question_List(Word_Array);
}

// The base order backwards.
void WORD_TRAINING_TEST::Reverse_Words() {
  const int n = Word_Field_Count / WORD_FIELDS;
  for (int w = 1; w <= n; ++w) {
    for (int f = 1; f <= WORD_FIELDS; ++f) {
      Reorder_Work[checked(WORD_FIELDS * (n - w) + f)] = Word_Array[checked(WORD_FIELDS * (w - 1) + f)];
    }
  }
  Fill_Question_List(Reorder_Work);
}

// Deals the order of the last reverse onto three piles, word by word, and lays the piles
// one after the other, the third first. The result is also the new base order.
void WORD_TRAINING_TEST::Interleave_Words() {
  const int n = Word_Field_Count / WORD_FIELDS;
  Pile_1_Count = 0;
  Pile_2_Count = 0;
  Pile_3_Count = 0;
  for (int w = 1; w <= n; ++w) {
    ++Pile_No;
    std::vector<Text>* pile = nullptr;
    std::int16_t* count = nullptr;
    switch (Pile_No) {
      case 1:
        pile = &Pile_1;
        count = &Pile_1_Count;
        break;
      case 2:
        pile = &Pile_2;
        count = &Pile_2_Count;
        break;
      case 3:
        pile = &Pile_3;
        count = &Pile_3_Count;
        break;
      default:
        endAtOnce("no such pile");
    }
    for (int f = 1; f <= WORD_FIELDS; ++f) {
      ++*count;
      (*pile)[checked(*count)] = Reorder_Work[checked(WORD_FIELDS * (w - 1) + f)];
    }
    if (Pile_No == 3) Pile_No = 0;
  }

  int filled = 0;
  for (const auto& [pile, count] : {std::pair{&Pile_3, Pile_3_Count}, std::pair{&Pile_2, Pile_2_Count},
                                    std::pair{&Pile_1, Pile_1_Count}}) {
    for (int i = 1; i <= count; ++i) {
      ++filled;
      Reorder_Work[checked(filled)] = (*pile)[checked(i)];
      Word_Array[checked(filled)] = (*pile)[checked(i)];
    }
  }
  Fill_Question_List(Reorder_Work);
}

// One record per word of the source, with an empty history of answer times; the chosen
// course presets the older times. The last record's newest time holds the end mark.
void WORD_TRAINING_TEST::Fill_Question_List(const std::vector<Text>& source) {
  const int n = Word_Field_Count / WORD_FIELDS;
  for (int w = 1; w <= n; ++w) {
    for (int f = 1; f <= WORD_FIELDS; ++f) Q(w, f) = source[checked(WORD_FIELDS * (w - 1) + f)];
    Q(w, field::Time_oldest) = Text(NO_TIME);
    if (Course_No == 7) Q(w, field::Time_oldest) = Text(PRESET_TIME);
    Q(w, field::Time_old) = Text(NO_TIME);
    if (Course_No == 6 || Course_No == 7) Q(w, field::Time_old) = Text(PRESET_TIME);
    Q(w, field::Time_New) = Text(NO_TIME);
  }
  Q(n, field::Time_New) = Text(lookup::END_MARK);
  Question_No = 0;
  Question_Count = static_cast<std::int16_t>(n);
}

}  // namespace training
