// Keys while questions are asked. Enter checks the typed English: a wrong answer gets a
// length hint with a mask of the letters in the right place and a mascot's notice, and a
// second wrong answer has the English shown and copied three times. F4 passes the question
// over, F6 reveals the answer step by step at five seconds a press, F7 goes back to the
// course menu and F8 to the word list window.

#include <array>
#include <limits>

#include "training/training_window.h"

namespace training {

using toolkit::Control;
using toolkit::KeyCode;
using toolkit::Text;
namespace key = toolkit::key;

namespace {

constexpr toolkit::Color MAGENTA = 0xFF00FF;
constexpr toolkit::Color NAVY = 0x800000;
constexpr toolkit::Color RED = 0x0000FF;

// The counters only need their small values; they stop at the top of their range.
void countUp(std::int16_t& counter) {
  if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}

void placeByHeight(Control& c, float top, float left, float height, float width) {
  c.top = top;
  c.left = left;
  c.height = height;
  c.width = width;
}

void placeLine(Control& line, float y, int width) {
  line.x1 = 100;
  line.x2 = 6300;
  line.y1 = y;
  line.y2 = y;
  line.borderWidth = width;
}

}  // namespace

void WORD_TRAINING_TEST::trainingKeyDown(KeyCode keyCode) {
  // During the first Enters of the run every key says how to answer.
  if (Enter_Count <= 2) {
    Control& prompt = control("Lab_Pic_Start1_MENU_COM");
    prompt.top = 6870;
    prompt.left = 800;
    prompt.width = 6000;
    prompt.text = u"英単語を入力したら、エンターキーを入力してください。";
  }
  switch (keyCode) {
    case key::Enter:
      checkAnswer();
      break;
    case key::F4:  // PASS: no time, and the wrong answers are forgotten
      Show_Next_Question();
      break;
    case key::F6:
      showF6Hint();
      break;
    case key::F7:
      Show_Course_Menu();
      Screen_State = COURSE_MENU;
      control("Fram_F6_HINT").top = -3000;
      break;
    case key::F8:
      openWordList();
      break;
    default:  // typed on into the answer box
      break;
  }
}

void WORD_TRAINING_TEST::checkAnswer() {
  countUp(Enter_Count);
  control("Lab_Pic_Start1_MENU_COM").top = -6870;
  Control& answer = control("Text_Answer_01");
  const Text typed = answer.text;
  if (typed.empty() || typed == u" ") {
    answer.text.clear();  // nothing typed yet: no wrong answer
    return;
  }
  control("Fram_F6_HINT_ADD").top = -5100;
  if (Mistake_Count == 2) {
    Check_Copy_Drill();
    return;
  }
  control("Fram_Kind_Hint").top = -2000;
  control("Fram_Input_Data").top = -2000;
  if (isAccepted(typed)) {
    Record_Answer_Time();
    Show_Next_Question();
    return;
  }
  Show_Kind_Hint();
  ++Mistake_Count;
  control("Lab_Mistaken_Information").text = typed;
  answer.text.clear();
  Show_Wrong_Notice();
}

// The English as asked, or with a blank or two before or after it, one on each side, or
// followed by "]". Nothing else is trimmed, and case counts.
bool WORD_TRAINING_TEST::isAccepted(const Text& typed) {
  const Text& english = Current_Question[field::English];
  const std::array<Text, 7> forms = {english,        english + u" ",       english + u"  ",
                                     u" " + english, u"  " + english,      u" " + english + u" ",
                                     english + u"]"};
  for (const Text& form : forms) {
    Answer_Variant = form;
    if (typed == Answer_Variant) return true;
  }
  return false;
}

// Whether the answer was too short or too long; at the right length, a mask that keeps the
// letters in their right places and puts "?" for the others.
void WORD_TRAINING_TEST::Show_Kind_Hint() {
  Control& mask = control("Lab_Kind_Hint_01");
  mask.text = u"   ";
  placeByHeight(control("Fram_Kind_Hint"), 4440, 225, 750, 10615);
  Control& message = control("Lab_Kind_Hint");
  placeByHeight(message, 350, 200, 350, 5000);
  placeByHeight(mask, 350, 5200, 350, 5000);

  const Text& typed = control("Text_Answer_01").text;
  const Text& english = Current_Question[field::English];
  if (typed.size() < english.size()) {
    message.text = u"入力した桁数が少し短いんだ．";
  } else if (typed.size() > english.size()) {
    message.text = u"入力した桁数が少し長いなぁ．";
  } else {
    message.text = u"入力した桁数は合っているけど，";
    mask.text = u"   ";
    for (std::size_t p = 0; p < english.size(); ++p) {
      mask.text.push_back(typed[p] == english[p] ? typed[p] : u'?');
    }
  }
}

// After the first wrong answer the pupil tries again; after the second the English is shown
// and has to be copied.
void WORD_TRAINING_TEST::Show_Wrong_Notice() {
  Control& notice = control("Fram_Information_01");
  Control& comment = control("Lab_Inform_Comment_01");
  Control& input = control("Fram_Input_Data");
  placeByHeight(notice, 2920, 225, 700, 10615);
  placeByHeight(input, 3500, 225, 700, 10615);
  placeByHeight(control("Lab_Mistaken_Information"), 300, 225, 350, 10000);
  if (Mistake_Count == 1) {
    input.top = 3700;
    notice.text = u"  ポコ美ちゃん からの お願い　";
    comment.text = u"『 もう一度入力してください!』";
    comment.foreColor = MAGENTA;
  } else if (Mistake_Count == 2) {
    control("Fram_F6_HINT").top = -6000;
    input.top = 4580;
    notice.text = u"　ポコかあさん からの お小言　";
    comment.width = 9000;  // and so for the rest of the visit
    comment.text = u"『お仕置きよ！  英語を見て，正確に入力しなさい。』";
    comment.foreColor = NAVY;
    placeByHeight(control("Fram_sample_01"), 3700, 225, 800, 10615);
    control("Lab_sample_01").text = Current_Question[field::English];
    Copy_Count = 0;
    control("Fram_Kind_Hint").top = -4500;
  }
}

// Three correct copies, not necessarily in a row, hide the English again; the next Enter is
// an ordinary answer to the same question.
void WORD_TRAINING_TEST::Check_Copy_Drill() {
  Control& answer = control("Text_Answer_01");
  Control& comment = control("Lab_Inform_Comment_01");
  const Text typed = answer.text;
  if (!isAccepted(typed)) {
    Control& input = control("Fram_Input_Data");
    placeByHeight(input, 4550, 225, 700, 10615);
    control("Lab_Mistaken_Information").text = typed;
    comment.foreColor = RED;
    comment.text = u"『スペリングは、正確に入力しましょう』";
    answer.text.clear();
    return;
  }
  answer.text.clear();
  ++Copy_Count;
  comment.foreColor = MAGENTA;
  if (Copy_Count == 1) comment.text = u"『もう一度、同じ英語を入力しなさい』";
  if (Copy_Count == 2) comment.text = u"『念のために、もう一度、同じ英語を入力しなさい』";
  if (Copy_Count == 3) {
    control("Fram_Information_01").text = u"　ポコ平君からの 一声　";
    comment.text = u"『同じ英語をテストする』";
  }
  control("Fram_Input_Data").top = -3000;
  if (Copy_Count == 3) {
    Copy_Count = 0;
    Mistake_Count = 0;
    control("Fram_sample_01").top = -3920;
  }
}

// Each press costs five seconds. The first shows the answer behind three strike-through
// lines; the next five take the lines away one step at a time.
void WORD_TRAINING_TEST::showF6Hint() {
  countUp(Hint_Count);
  Penalty_Seconds = numberText(numberOf(Penalty_Seconds) + 5);
  switch (Hint_Count) {
    case 1: {
      placeByHeight(control("Fram_F6_HINT_ADD"), 5250, 225, 750, 7000);
      placeByHeight(control("Fram_F6_HINT"), 6050, 225, 750, 7000);
      Control& hint = control("Lab_F6_HINT");
      hint.text = Current_Question[field::English];
      placeByHeight(hint, 340, 285, 340, 6000);
      placeLine(control("Line1"), 500, 4);
      placeLine(control("Line2"), 450, 1);
      placeLine(control("Line3"), 550, 1);
      break;
    }
    case 2:
      control("Line3").y1 = -550;
      control("Line3").y2 = -550;
      break;
    case 3:
      control("Line2").y1 = -550;
      control("Line2").y2 = -550;
      break;
    case 4:
      control("Line1").borderWidth = 2;
      break;
    case 5:
      control("Line1").borderWidth = 1;
      break;
    case 6:
      control("Line1").y1 = -550;
      control("Line1").y2 = -550;
      control("Fram_F6_HINT_ADD").top = -5000;
      break;
    default:  // only the seconds
      break;
  }
}

}  // namespace training
