/*
 * Runs the lookup window. design lays out its controls, and Form_Load hides the result text, the
 * list and the function keys at Top -6000. Each Enter stores the typed word in Search_Words, from
 * element 1 upward. The start click looks every word up through the chain, fills the list and the
 * running text, moves them into view, and writes the word-list file. Search_Count holds how many
 * words are stored, and Search_No is the cursor shared by the 1-based loops and Search_Block_01.
 * The list standing at Top 100 is what switches key handling into result mode.
 */
#include "lookup/lookup_window.h"

#include <stdexcept>

#include "lookup/function_keys.h"
#include "lookup/window_names.h"
#include "lookup/word_list_file.h"

namespace lookup {

using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Font;
using toolkit::Text;

namespace {

constexpr toolkit::TextView kInstructions =
    u"　明日の英語の授業のために、毎晩１時間以上も要して\r\n"
    u"新出単語や意味不明な熟語を調べておられる皆さん！\r\n"
    u"　このソフトを利用すれば，もうその必要はありません。\r\n"
    u"意味不明な語句を下の検索窓に入力し，すべて入力し終\r\n"
    u"えたら、マウスで『検索開始』をクリックしてください。\r\n"
    u"　１０秒前後で，日本語訳がすべて表示されます。\r\n"
    u"　尚，単語や熟語は１語入力する毎に，リターンを押し\r\n"
    u"てください。";

constexpr toolkit::TextView kTooManyWords =
    u"単語は３０００語まで入力できます。これ以上は追加できません。";
constexpr toolkit::TextView kNotSaved =
    u"単語リストのファイルを保存できませんでした。保存先に書き込めるか確かめてください。";

Control make(const char* name, ControlKind kind, float left, float top, float width,
             float height, int tabIndex) {
  Control c = toolkit::designControl(kind, name, left, top, width, height);
  c.tabIndex = tabIndex;
  return c;
}

}  // namespace

WORD_MEAN_030729::WORD_MEAN_030729(toolkit::Program& program, std::filesystem::path wordListPath,
                                   const dictionary::SearchChain& chain)
    : Form(program, windows::LOOKUP), wordListPath_(std::move(wordListPath)), chain_(chain) {}

toolkit::FormDesign WORD_MEAN_030729::design() const {
  toolkit::FormDesign d;
  d.caption = u"ワードみつけ隊 ソフト";
  d.backColor = 0xFFFFFF;
  d.font = Font{u"ＭＳ Ｐ明朝", 12};

  // Windowed controls front to back, then the labels painted beneath them.
  auto& cs = d.controls;
  // The buttons take tab indexes 6 to 13, after the controls numbered 0 to 5; LabMaker follows at
  // 14.
  for (Control& key : functionKeyButtons(6)) cs.push_back(std::move(key));
  cs.push_back(make("List1", ControlKind::ListBox, 3495, 855, 3525, 1980, 5));

  Control result = make("Tex_KETSUKA", ControlKind::TextBox, 750, 360, 5355, 2490, 4);
  result.multiLine = true;
  result.verticalScrollBar = true;
  cs.push_back(std::move(result));

  Control input = make("Text1", ControlKind::TextBox, 270, 3105, 4455, 510, 1);
  input.text = u"Text1";
  input.font = Font{u"ＭＳ Ｐゴシック", 15.75f, true};
  cs.push_back(std::move(input));

  Control start = make("But_START", ControlKind::CommandButton, 5205, 2910, 1515, 780, 0);
  start.text = u"検索開始";
  start.font = Font{u"ＭＳ Ｐゴシック", 9};
  start.backColor = 0xC0FFC0;
  cs.push_back(std::move(start));

  Control title = make("Label1", ControlKind::Label, 240, 180, 5520, 480, 2);
  title.text = u"ポコ美ちゃんから 『夢のようなお話』";
  title.font = Font{u"ＭＳ Ｐ明朝", 14.25f, true};
  title.foreColor = 0x47AB3D;
  title.backColor = 0xFFFFFF;
  cs.push_back(std::move(title));

  Control help = make("Label2", ControlKind::Label, 195, 660, 5730, 2370, 3);
  help.text = Text(kInstructions);
  help.foreColor = 0xFF0000;
  help.backColor = 0xFFFFFF;
  cs.push_back(std::move(help));

  Control maker = make("LabMaker", ControlKind::Label, 2775, 3945, 1035, 300, 14);
  maker.text = u"Label3";
  maker.font = Font{u"ＭＳ Ｐ明朝", 12, true};
  maker.foreColor = 0x00C000;
  maker.backColor = 0xFFFFFF;
  cs.push_back(std::move(maker));
  return d;
}

std::size_t WORD_MEAN_030729::checked(std::int16_t index) {
  // Accepts 0 to 3000, element 0 included; a negative index or one above 3000 throws.
  if (index < 0 || index > ARRAY_BOUND) throw std::out_of_range("subscript out of range");
  return static_cast<std::size_t>(index);
}

// design puts List1 at 855 and Form_Load puts it at -6000; only But_START_Click sets 100.
bool WORD_MEAN_030729::inResultMode() const { return control("List1").top == 100; }

void WORD_MEAN_030729::Form_Load() {
  keyPreview = true;
  windows::placeWindow(*this);
  control("Text1").text = u"";
  control("Tex_KETSUKA").top = -6000;
  control("List1").top = -6000;
  hideFunctionKeys(*this);
  Control& maker = control("LabMaker");
  maker.top = 4340;
  maker.left = 3000;
  maker.width = 6050;
  maker.text = Text(CREDIT_LINE);
  Search_Count = 0;
}

void WORD_MEAN_030729::Form_Activate() { setFocus(control("Text1")); }

void WORD_MEAN_030729::Form_KeyDown(toolkit::KeyCode keyCode, toolkit::ShiftState) {
  // In result mode Enter no longer adds words; only F2 and F8 act.
  if (inResultMode()) {
    switch (keyCode) {
      case toolkit::key::F2:
        openTraining();
        break;
      case toolkit::key::F8:
        program().end();
        break;
      default:  // F1, F3-F7 and every other key: nothing
        break;
    }
    return;
  }
  if (keyCode == toolkit::key::Enter) addTypedWord();
}

void WORD_MEAN_030729::addTypedWord() {
  Control& input = control("Text1");
  if (input.text.empty()) return;
  // The count is raised before the store, so the first word lands in element 1 and the 3000th in
  // element 3000, the last one checked accepts. An empty box is ignored.
  if (Search_Count >= ARRAY_BOUND) {
    // The list is full: the typed word stays in the box and no stored word changes.
    program().showMessage(Text(kTooManyWords));
    return;
  }
  ++Search_Count;
  Search_Words.at(checked(Search_Count)) = input.text;
  input.text.clear();
}

void WORD_MEAN_030729::onClick(Control& c) {
  // Each name is compared on its own; since names differ, at most one handler runs per click.
  if (c.name == "But_START") But_START_Click();
  if (c.name == "ComF8") ComF8_Click();
  if (c.name == "ComTest01") ComTest01_Click();
}

void WORD_MEAN_030729::ComF8_Click() { program().end(); }

void WORD_MEAN_030729::ComTest01_Click() { openTraining(); }

void WORD_MEAN_030729::openTraining() {
  // Until the program has a training window, the keys that lead there do nothing.
  if (!program().isRegistered(windows::TRAINING)) return;
  program().show(windows::TRAINING);
  program().unload(*this);
}

void WORD_MEAN_030729::Search_Block_01() {
  // Search_No must already point at the word. Only a found meaning is written, so a word that is
  // not found keeps whatever Search_Means[n] held before, empty on the first run.
  const std::size_t n = checked(Search_No);
  if (auto meaning = chain_.lookup(Search_Words[n])) Search_Means[n] = Text(*meaning);
}

void WORD_MEAN_030729::But_START_Click() {
  // With no words stored, the start click ends the program instead of searching.
  if (Search_Count == 0) {
    program().end();
    return;
  }
  // Every word is looked up before anything is shown.
  Search_No = 0;
  // The check above guarantees Search_Count ≥ 1, so this do-while visits 1 to Search_Count exactly
  // once each.
  do {
    ++Search_No;
    Search_Block_01();
  } while (Search_No != Search_Count);

  Control& list = control("List1");
  Control& running = control("Tex_KETSUKA");
  running.text.clear();
  std::size_t runningLength = 0;
  // Each word adds itself, two blanks, its meaning and eight blanks, hence + 10. With 3,000 words
  // and 85-character meanings, that is roughly 300,000 characters reserved in one step.
  for (int n = 1; n <= Search_Count; ++n) {
    runningLength += Search_Words[static_cast<std::size_t>(n)].size() +
                     Search_Means[static_cast<std::size_t>(n)].size() + 10;
  }
  running.text.reserve(runningLength);
  Search_No = 0;
  do {
    ++Search_No;
    const Text& word = Search_Words.at(checked(Search_No));
    const Text& meaning = Search_Means.at(checked(Search_No));
    list.items.add(word);
    // A meaning of up to 40 characters takes one list line and a longer one two, so 3,000 words
    // give 6,000 to 9,000 list lines beneath the words.
    if (meaning.size() <= 40) {
      list.items.add(meaning);
    } else {
      list.items.add(toolkit::mid(meaning, 1, 39));
      list.items.add(toolkit::mid(meaning, 40));
    }
    running.text += word;
    running.text += u"  ";
    running.text += meaning;
    running.text += u"        ";
  } while (Search_No != Search_Count);

  running.top = 1000;
  running.left = 1000;
  // Setting Top 100 is what puts the window into result mode for Form_KeyDown.
  list.top = 100;
  list.left = 100;
  list.width = 9000;
  resizeList(list, 5000);
  Control& maker = control("LabMaker");
  maker.top = 5000;
  maker.left = 3000;
  const float h = list.height;
  // The key rows are measured from the list's height after resizeList: with a height of 4800, the
  // rows stand at 5200 and 5700.
  placeFunctionKeys(*this, h + 400, h + 300 + 600);

  // The file is written only after the screen is laid out, so a failed save still leaves the
  // results on screen.
  Save_Word_List();
}

void WORD_MEAN_030729::Save_Word_List() {
  toolkit::TextFileWriter file(wordListPath_);
  Search_No = 0;
  do {
    ++Search_No;
    const std::size_t n = checked(Search_No);
    writeWordRecord(file, Search_Words[n], Search_Means[n]);
  } while (Search_No != Search_Count);
  // Four end marks follow the last record. If commit fails, a message is shown and the window
  // stays in result mode.
  for (int i = 0; i < 4; ++i) file.writeLine(END_MARK);
  if (!file.commit()) program().showMessage(Text(kNotSaved));
}

}  // namespace lookup
