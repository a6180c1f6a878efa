/*
 * Checks the training window's layout, pages and function keys against fixed design values. Each
 * test writes a word file, opens the window through the fixture, and compares control places,
 * captions, fonts, colours and stacking. Pages are switched by calling Show_Start_Menu,
 * Show_Explanation_Page, Show_Course_Menu, Show_Result_Board and Set_Course_Page_Keys directly.
 * screenState tells which page the window believes it shows. Panels of pages not in use keep
 * negative tops.
 */
#include <array>
#include <optional>

#include "training_fixture.h"

namespace training_test {
namespace {

using training::WORD_TRAINING_TEST;
namespace field = training::field;

using Box = std::array<float, 4>;
// Left, top, width and height of a control.
Box box(const toolkit::Control& c) { return {c.left, c.top, c.width, c.height}; }

// Turns control pointers into names, so stacking and tab orders compare as plain lists.
std::vector<std::string> names(const std::vector<toolkit::Control*>& controls) {
  std::vector<std::string> out;
  for (const auto* c : controls) out.push_back(c->name);
  return out;
}

class TrainingWindowTest : public TrainingFixture {
 protected:
  // The captions and font sizes of the function-key buttons, F1 ... F8.
  std::vector<std::pair<Text, float>> keys() {
    std::vector<std::pair<Text, float>> out;
    for (const char* name : WORD_TRAINING_TEST::FUNCTION_KEYS) {
      const auto& c = training().control(name);
      out.emplace_back(c.text, c.font->size);
    }
    return out;
  }
  using Keys = std::vector<std::pair<Text, float>>;
  // The captions shared by the preview and the result board: NEXT on F1 and F3, arrows on F4 to
  // F7, END on F8, all at 14 points.
  const Keys boardKeys = {{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"↑", 14},
                          {u"↑", 14},    {u"↓", 14}, {u"↓", 14},    {u"END", 14}};
};

TEST_F(TrainingWindowTest, EveryLoadShowsThePreviewOverTheStartPage) {
  writeWords(numberedWords(7));
  auto& w = openTraining();
  // The second visit runs after a reload, which must bring back the design and build a new list.
  // Since that load is build 2, the reversed list starts with w7.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    // The window's place, size and key preview come from the design on every load.
    EXPECT_EQ(w.left, 200);
    EXPECT_EQ(w.top, 50);
    EXPECT_EQ(w.width, 11500);
    EXPECT_EQ(w.height, 8400);
    EXPECT_TRUE(w.keyPreview);
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::PREVIEW);
    EXPECT_EQ(w.focused(), &w.control("Text_Answer_01"));

    // The board covers the start page at the same top, 350.
    const auto& board = w.control("Pic_Result_Board01");
    EXPECT_EQ(board.top, 350);
    EXPECT_EQ(board.left, 200);
    EXPECT_EQ(w.control("Lab_Risult_Midashi_01").text, u"今回学習する単語");
    for (const char* header : {"Lab_Risult_Time_oldest", "Lab_Risult_Time_old", "Lab_Risult_Time_New",
                               "Lab_Risult_Time_Comment"}) {
      EXPECT_EQ(w.control(header, 0).text, u" ") << header;
    }
    EXPECT_EQ(w.control("Lab_Risult_English", 0).text, u" 問 題 の 正 解　");
    // Preview rows are 7000 wide and their time cells sit at -4440, unlike on the result board.
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(w.control("Lab_Risult_English", row).width, 7000);
      EXPECT_EQ(w.control("Lab_Risult_Time_New", row).top, -4440);
      EXPECT_EQ(w.control("Lab_Risult_English", row).text,
                w.questionField(static_cast<std::int16_t>(row), field::English));
    }
    // The preview scores the rows it shows: no times, no score.
    for (std::int16_t r = 1; r <= 6; ++r) EXPECT_EQ(w.questionField(r, field::Status), u"0");
    // Record 7 lies beyond the six shown rows, so the preview leaves it unscored.
    EXPECT_EQ(w.questionField(7, field::Status), u"");
    EXPECT_EQ(w.control("Lab_Risult_English", 1).text, visit == 1 ? u"w1" : u"w7");
    EXPECT_EQ(keys(), boardKeys);

    // The first start page lies laid out under the board, the question frame under both.
    EXPECT_EQ(w.control("Pic_Start_MENU").top, 350);
    const auto& question = w.control("BackBoad01");
    EXPECT_EQ(question.text, u"　しっかりと暗記しましょう！　");
    EXPECT_EQ(w.backBoadCaption(), question.text);
    // The question frame spans 100 to 11300 across and 30 to 6880 down.
    EXPECT_EQ(box(question), (Box{100, 30, 11200, 6850}));
    EXPECT_EQ(w.control("Text_Answer_01").top, 2450);
    // Panels of the other pages keep their negative design tops.
    EXPECT_EQ(w.control("FramAdd1").top, -5330);
    EXPECT_EQ(w.control("Lab_Pic_Start1_MENU_COM").top, -20000);
    EXPECT_EQ(w.control("Fram_Information_01").top, -2920);
    EXPECT_EQ(w.control("Fram_Input_Data").top, -13700);
    EXPECT_EQ(w.control("Pic_Start1_MENU").top, -11350);
    EXPECT_EQ(w.control("Pic_Course_07").top, -30000);

    const auto& maker = w.control("LabMaker");
    EXPECT_EQ(maker.left, 5400);
    EXPECT_EQ(maker.text, lookup::CREDIT_LINE);
    // The credit line must fit between the bottom of the question frame, 6880, and the top of the
    // key bar, 7120.
    EXPECT_GE(maker.top, question.top + question.height);
    EXPECT_LE(maker.top + maker.height, w.control("FramFactionKey").top);

    const auto& bar = w.control("FramFactionKey");
    EXPECT_EQ(box(bar), (Box{750, 7120, 10000, 1150}));
    // Buttons step 1200 apart and are 1150 wide, except F5, which starts 1300 after F4 and is 1200
    // wide, with F6 following 1250 later. Button tops are measured inside the bar.
    const std::array<std::array<float, 2>, 8> lefts = {{{150, 1150}, {1350, 1150}, {2550, 1150},
                                                        {3750, 1150}, {5050, 1200}, {6300, 1150},
                                                        {7500, 1150}, {8700, 1150}}};
    for (std::size_t k = 0; k < 8; ++k) {
      const auto& button = w.control(WORD_TRAINING_TEST::FUNCTION_KEYS[k]);
      EXPECT_EQ((std::array<float, 2>{button.left, button.width}), lefts[k]) << "F" << k + 1;
      EXPECT_EQ(button.top, 560);
      EXPECT_EQ(button.height, 500);
    }
    // A caption is changed and the page switched before the reload, so the second visit shows that
    // neither survives a load.
    if (visit == 1) {
      // Whatever changes on the way, the next load starts from the design again.
      w.control("BackBoad01").text = u"問題";
      w.Show_Course_Menu();
      reload();
    }
  }
}

TEST_F(TrainingWindowTest, DesignOrderStacksTheScreens) {
  writeWords(numberedWords(1));
  auto& w = openTraining();
  // The lists run from front to back, as the warning brought to the front in a later test shows.
  // The question frame lies behind every other screen.
  EXPECT_EQ(names(w.stackedChildren("")),
            (std::vector<std::string>{"FramAdd1", "Pic_Result_Board01", "Fram_warn_01", "Pic_Start_MENU",
                                      "Pic_Start1_MENU", "Pic_Course_07", "Pic_Course_06",
                                      "Pic_Course_05", "Pic_Course_04", "Pic_Course_03",
                                      "Pic_Course_02", "Pic_Start2_MENU", "FramFactionKey",
                                      "BackBoad01"}));
  EXPECT_EQ(names(w.stackedChildren("BackBoad01")),
            (std::vector<std::string>{"Fram_sample_01", "Fram_F6_HINT_ADD", "Fram_F6_HINT",
                                      "Fram_Kind_Hint", "Fram_Input_Data", "Fram_Information_01",
                                      "Text_Answer_01"}));
  EXPECT_EQ(w.stackedChildren("Pic_Risult_Item", 3).size(), 0u);
  // Tab order runs through the eight function-key buttons and ends at the answer box.
  EXPECT_EQ(names(w.tabOrder()),
            (std::vector<std::string>{"ComMenu", "ComHelp", "ComSecret", "ComNext", "ComPass",
                                      "ComCorrection", "ComHint", "ComRepeat", "Text_Answer_01"}));
  // Every cell of a board row lies in its own row box.
  for (int row = 0; row <= 6; ++row) {
    const auto& cell = w.control("Lab_Risult_Time_Comment", row);
    // The header row 0 also counts, so containerIndex equals the row number for all seven comment
    // cells.
    EXPECT_EQ(cell.container, "Pic_Risult_Item");
    EXPECT_EQ(cell.containerIndex, row);
  }
}

TEST_F(TrainingWindowTest, AClickOnAnyFunctionKeyOnlyShowsTheMouseNotice) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  // The same checks run on two pages, showing the keys act alike wherever they are clicked.
  for (const auto& page : {"preview", "course menu"}) {
    if (std::string(page) == "course menu") w.Show_Course_Menu();
    const Keys before = keys();
    const auto state = w.screenState();
    for (const char* name : WORD_TRAINING_TEST::FUNCTION_KEYS) {
      // Each round hides the notice and empties the answer, so every click must bring the notice
      // back on its own.
      w.control("FramAdd1").top = -5330;
      w.control("Text_Answer_01").text.clear();
      program.click(name);
      const auto& notice = w.control("FramAdd1");
      // The notice FramAdd1 opens at one fixed box, and focus goes back to the answer box so
      // typing carries on there.
      EXPECT_EQ(box(notice), (Box{200, 5350, 5340, 1400})) << page << " " << name;
      EXPECT_EQ(w.focused(), &w.control("Text_Answer_01")) << page << " " << name;
      EXPECT_EQ(keys(), before) << page << " " << name;
      EXPECT_EQ(w.screenState(), state) << page << " " << name;
      program.typeText(u"a");
      EXPECT_EQ(w.control("Text_Answer_01").text, u"a") << page << " " << name;
    }
  }
  // No message box comes up and the window stays loaded after all sixteen clicks.
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(program.messages().empty());
}

TEST_F(TrainingWindowTest, OnlyTheF6ButtonBringsTheNoticeAboveTheWarning) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  // The warning is brought to the front first. ComMenu then leaves the warning ahead of the
  // notice, while ComHint puts the notice in front.
  w.zOrderFront(w.control("Fram_warn_01"));
  program.click("ComMenu");
  auto front = names(w.stackedChildren(""));
  EXPECT_EQ(std::vector<std::string>(front.begin(), front.begin() + 2),
            (std::vector<std::string>{"Fram_warn_01", "FramAdd1"}));
  program.click("ComHint");
  front = names(w.stackedChildren(""));
  EXPECT_EQ(std::vector<std::string>(front.begin(), front.begin() + 2),
            (std::vector<std::string>{"FramAdd1", "Fram_warn_01"}));
}

TEST_F(TrainingWindowTest, ActivationPutsTheFocusIntoTheAnswerBox) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  // Tab moves the focus off the answer box to another control.
  program.tab();
  ASSERT_NE(w.focused(), &w.control("Text_Answer_01"));
  // Showing the window again activates it, and activation moves the focus back to the answer box.
  program.show(windows::TRAINING);  // the window becomes active again
  EXPECT_EQ(w.focused(), &w.control("Text_Answer_01"));
}

TEST_F(TrainingWindowTest, TheBoardFillsSixRowsAndScoresOnlyThoseItShows) {
  struct Case {
    int words;
    int filled;
  };
  // The placeholder keeps the program running when the training window is unloaded at the end of
  // each case.
  program.show("PLACEHOLDER");
  for (const Case& c : {Case{3, 3}, Case{7, 6}}) {
    SCOPED_TRACE(c.words);
    writeWords(numberedWords(c.words));
    auto& w = openTraining();
    ASSERT_EQ(w.questionCount(), c.words);
    // Every status is set to "x", so the records the board rescores to "0" show exactly which ones
    // it scored.
    for (std::int16_t r = 1; r <= c.words; ++r) w.questionField(r, field::Status) = u"x";
    w.Show_Result_Board();
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    EXPECT_EQ(w.boardTop(), 0);
    // boardRecord counts the filled rows: all three words, but only six of seven.
    EXPECT_EQ(w.boardRecord(), c.filled);
    EXPECT_EQ(w.control("Lab_Risult_Midashi_01").text, u"今回の結果");
    EXPECT_EQ(w.control("Lab_Risult_Time_New", 0).text, u"今回の時間");
    for (int row = 1; row <= 6; ++row) {
      const bool filled = row <= c.filled;
      const Text n = toolkit::fromUtf8(std::to_string(row));
      EXPECT_EQ(w.control("Lab_Risult_No", row).text, filled ? n : u"") << row;
      const auto record = static_cast<std::int16_t>(row);
      EXPECT_EQ(w.control("Lab_Risult_Japanese", row).text,
                filled ? w.questionField(record, field::Meaning_1) : u"") << row;
      EXPECT_EQ(w.control("Lab_Risult_English", row).text,
                filled ? w.questionField(record, field::English) : u"") << row;
      // On the board the English column narrows to 2000, and the time cells move to 440 in their
      // row boxes.
      EXPECT_EQ(w.control("Lab_Risult_English", row).width, 2000) << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_oldest", row).top, 440) << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_Comment", row).text, u"") << row;
      // The comment lies in front of every other cell of its row.
      const int commentZ = w.control("Lab_Risult_Time_Comment", row).zOrder;
      for (const char* cell : {"Lab_Risult_No", "Lab_Risult_Japanese", "Lab_Risult_English",
                               "Lab_Risult_Time_oldest", "Lab_Risult_Time_old", "Lab_Risult_Time_New"}) {
        EXPECT_LT(commentZ, w.control(cell, row).zOrder) << cell << " " << row;
      }
    }
    for (std::int16_t r = 1; r <= c.words; ++r) {
      EXPECT_EQ(w.questionField(r, field::Status), r <= c.filled ? u"0" : u"x") << "record " << r;
    }
    EXPECT_EQ(keys(), boardKeys);
    // Each case unloads the window, so the next one loads its own word file.
    program.unload(w);
  }
}

TEST_F(TrainingWindowTest, PagesSetTheirPlacesAndKeyCaptions) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  const Keys startKeys = {{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"", 14},
                          {u"", 14},     {u"", 14}, {u"", 14},     {u"END", 14}};
  w.control("Pic_Result_Board01").top = -11350;
  w.Show_Start_Menu();
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::START_PAGE);
  EXPECT_EQ(keys(), startKeys);
  for (int n = 1; n <= 11; ++n) {
    char name[40];
    std::snprintf(name, sizeof name, "Lab_Start_Menu01_Sentence_%02d", n);
    EXPECT_EQ(w.control(name).top, 800 + 400 * (n - 1)) << name;
    EXPECT_EQ(w.control(name).width, 11000) << name;
  }
  EXPECT_EQ(w.control("Fram_F6_HINT_ADD").top, -4000);

  w.control("Pic_Start_MENU").top = -100000;
  w.Show_Explanation_Page();
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::EXPLANATION_PAGE);
  EXPECT_EQ(keys(), startKeys);
  const auto& prompt = w.control("Lab_Pic_Start1_MENU_COM");
  // The prompt naming the keys to press sits below the explanation panel, which itself moves to
  // 350.
  EXPECT_EQ(box(prompt), (Box{800, 6870, 5200, 255}));
  EXPECT_EQ(prompt.text, u" ファクション･キー Ｆ1 か Ｆ３ を押してください。");
  EXPECT_EQ(w.control("Pic_Start1_MENU").top, 350);

  w.control("Pic_Start1_MENU").top = -100000;
  w.Show_Course_Menu();
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::EXPLANATION_PAGE);  // the caller sets it
  EXPECT_EQ(w.courseMenuShown(), 1);
  // The course menu hides the prompt and shows its own panel at 350. Its keys name the six courses
  // between HELP and END.
  EXPECT_EQ(prompt.top, -20000);
  EXPECT_EQ(w.control("Pic_Start2_MENU").top, 350);
  EXPECT_EQ(keys(), (Keys{{u"HELP", 14}, {u"産卵期", 14}, {u"ふ化時", 14}, {u"雛誕生", 14},
                          {u"幼鳥期", 14}, {u"成鳥期", 14}, {u"旅立ち", 14}, {u"END", 14}}));

  // Set_Course_Page_Keys brings back NEXT and END, and leaves F2 empty at 12 points. It puts
  // NOTICE on F7, also at 12, and shows the prompt again.
  w.Set_Course_Page_Keys();
  EXPECT_EQ(keys(), (Keys{{u"NEXT", 14}, {u"", 12}, {u"NEXT", 14}, {u"", 14}, {u"", 14},
                          {u"", 14}, {u"NOTICE", 12}, {u"END", 14}}));
  EXPECT_EQ(prompt.top, 6870);
  // Only the size changes with a caption; face and weight stay those of the design.
  EXPECT_EQ(w.control("ComSecret").font->face, u"ＭＳ Ｐゴシック");
  EXPECT_FALSE(w.control("ComSecret").font->bold);
}

TEST_F(TrainingWindowTest, PagesKeepTheirDesignAndTheirTextsLineByLine) {
  writeWords(numberedWords(1));
  auto& w = openTraining();
  w.Show_Explanation_Page();
  w.Show_Course_Menu();

  // A handful of rows: font, colours and the place the window gives them.
  struct Row {
    const char* name;
    toolkit::Font font;
    std::optional<toolkit::Color> fore, back;  // none: platform colour, transparent
    Box place;
  };
  const Text pGothic = u"ＭＳ Ｐゴシック", gothic = u"ＭＳ ゴシック", pMincho = u"ＭＳ Ｐ明朝";
  const Row rows[] = {
      {"Lab_Japanese01", {gothic, 12, true}, 0xFFFFFF, 0x008000, {300, 1150, 10500, 380}},
      {"BackBoad01", {pMincho, 12, true}, 0xC00000, 0xC0FFC0, {100, 30, 11200, 6850}},
      {"Lab_Start_Menu01_MIDASHI", {pGothic, 18, false}, 0x004000, std::nullopt, {200, 200, 5000, 500}},
      {"Lab_Start_Menu01_Sentence_04", {pGothic, 18, false}, 0x004000, std::nullopt, {150, 2000, 11000, 400}},
      {"Lab_Start_Menu01_Sentence_09", {pGothic, 18, false}, 0x008000, std::nullopt, {150, 4000, 11000, 400}},
      {"Lab_Start1_MENU_01", {pGothic, 15.75f, true}, std::nullopt, 0xDBEDC5, {200, 0, 10700, 6200}},
      {"Lab_Start2_MENU_01", {pGothic, 15.75f, true}, std::nullopt, 0xD1FCD8, {1500, 500, 8000, 6200}},
      {"Shap_Start_Menu01_MIDASHI", {}, std::nullopt, std::nullopt, {150, 140, 4600, 500}},
  };
  for (const Row& r : rows) {
    const auto& c = w.control(r.name);
    // Shapes carry no font or text colours, so only their box is compared here; the heading's
    // border is checked below.
    if (c.kind != toolkit::ControlKind::Shape) {
      EXPECT_EQ(w.fontOf(c), r.font) << r.name;
      EXPECT_EQ(c.foreColor, r.fore) << r.name;
      EXPECT_EQ(c.backColor, r.back) << r.name;
      // A label is opaque exactly when it has a back colour.
      EXPECT_EQ(c.opaque, r.back.has_value()) << r.name;
    }
    EXPECT_EQ(box(c), r.place) << r.name;
  }
  const auto& heading = w.control("Shap_Start_Menu01_MIDASHI");
  EXPECT_EQ(heading.borderColor, 0x004000u);
  EXPECT_EQ(heading.fillColor, std::nullopt);
  // The underlines of the explanation page: Y, X1, X2; each red, two wide.
  const std::pair<const char*, std::array<float, 3>> underlines[] = {
      {"Line_Start2_Menu01_Sentence_01", {1895, 1800, 9550}},
      {"Line_Start2_Menu01_Sentence_02", {3780, 1900, 7900}},
      {"Line_Start2_Menu01_Sentence_03", {5040, 230, 4650}},
      {"Line_Start_Menu01_Sentence", {5600, 3100, 6700}},
  };
  for (const auto& [name, at] : underlines) {
    const auto& line = w.control(name);
    // Every entry gives a single Y, so y1 and y2 must be equal and each underline is horizontal.
    EXPECT_EQ((std::array<float, 4>{line.y1, line.y2, line.x1, line.x2}),
              (std::array<float, 4>{at[0], at[0], at[1], at[2]})) << name;
    EXPECT_EQ(line.borderWidth, 2) << name;
    EXPECT_EQ(line.borderColor, 0x0000FFu) << name;
  }

  // One-line texts.
  const Text wrapped(22, u' ');
  // wrapped, 22 blanks, indents the second half of a sentence that runs over two labels.
  const std::pair<const char*, Text> oneLine[] = {
      {"Lab_Start_Menu01_MIDASHI", u" ポコ吉君とポコ美ちゃん より"},
      {"Lab_Start_Menu01_Sentence_01", u" ポコ吉君　　　『このソフトは、英単語を短時間に能率よく楽しく記憶"},
      {"Lab_Start_Menu01_Sentence_02", wrapped + u"するためのソフトです』"},
      {"Lab_Start_Menu01_Sentence_03", u" ポコ美ちゃん 『私でも使えるかしら？』"},
      {"Lab_Start_Menu01_Sentence_04", u" ポコ吉君　　　『もちろん。ポコ美ちゃんでも簡単に利用できるよ』"},
      {"Lab_Start_Menu01_Sentence_05", u" ポコ美ちゃん 『あら、本当？』"},
      {"Lab_Start_Menu01_Sentence_06", u" ポコ吉君　　　『でも、ファンクションキーが分からないと駄目だよ』"},
      {"Lab_Start_Menu01_Sentence_07", u" ポコ美ちゃん 『ファンクション キーって？』"},
      {"Lab_Start_Menu01_Sentence_08", u" ポコ吉君　　　『キー・ボードの１番上にある キーのことだよ』"},
      {"Lab_Start_Menu01_Sentence_09", u" ポコ美ちゃん 『ファンクション キーって、Ｆ１ とか Ｆ２ のことね』"},
      {"Lab_Start_Menu01_Sentence_10", u" ポコ吉君　　　『ファンクション キーの Ｆ１を押すと、"},
      {"Lab_Start_Menu01_Sentence_11", wrapped + u"このソフトの特徴と使用方法がわかるよ』"},
      {"Label2", u"旅立つ"}, {"Lab__SEICYOU", u"成鳥期"}, {"Lab__YOUCYOU", u"幼鳥期"},
      {"Lab__HINATAN", u"雛誕生"}, {"Lab__FUKAKI", u"ふ化期"}, {"Lab__SANRANKI", u"産卵期"},
  };
  for (const auto& [name, text] : oneLine) EXPECT_EQ(w.control(name).text, text) << name;

  // The texts of several lines, each line ended by CR LF.
  const auto lines = [&](const char* name) {
    std::vector<Text> out;
    const Text& text = w.control(name).text;
    std::size_t from = 0;
    // Each piece between breaks is kept, and any text after the last break is not returned. The
    // check after the loop therefore requires the text to end with a break.
    for (std::size_t at; (at = text.find(u"\r\n", from)) != Text::npos; from = at + 2) {
      out.push_back(text.substr(from, at - from));
    }
    EXPECT_EQ(from, text.size()) << name << " ends with a line break";
    return out;
  };
  // The last two entries show the text ends with one more empty line after its full-width blank.
  EXPECT_EQ(lines("Lab_Start1_MENU_01"),
            (std::vector<Text>{
                u"  ",
                u"   英語をマスターするには、どうしても英単語や英熟語をしっかりと記憶し",
                u"なければなりません。このソフトは英単語や英熟語を短時間に能率よく楽",
                u"しく記憶するための画期的なトレーニングソフトです。",
                u"　英単語や英熟語をノートや紙に鉛筆などの筆記用具で書きながら勉強",
                u"するよりも、タイピングをしながら覚えるほうが、正確に面白く効率的に、",
                u"学習することが可能です。",
                u"　トレーニングソフトには大変おびただしい種類の問題を準備しました。",
                Text(9, u'　'),
                u"　このトレーニングソフトは、問題として提示された日本語に最も相応しい",
                u"英単語をキーボートから入力していただくものです。答えの英単語を入力",
                u"し終えたら、必ずリターンキー（Ｅｎｔｅｒ）を押してください。",
                u"　問題を提示された瞬間からリターンキー（Ｅｎｔｅｒ）が押されるまでの時間",
                u"をパソコンで計測いたします。その計測秒数によって、個々の単語に対す",
                u"る習熟度を判別し、利用者が完璧にご自分のものにするまで、何度でも",
                u"反復練習を強要するつもりです。",
                u"　尚、このソフトをご利用される皆さんが、ご自分の能力や学力に応じて、",
                u"最適なシステムで勉学できるようにいろいろなコースが用意されています。",
                u"　（『コース』の説明に関しては、後ろのページをご覧くたさい。）",
                u"　",
                u"",
            }));
  EXPECT_EQ(lines("Lab_Start2_MENU_01"),
            (std::vector<Text>{
                u"          ファンクション キーの説明",
                u" ",
                u" Ｆ２ 産卵期 ・・・【このタスクを初めてする人】",
                u" Ｆ３ ふ化時 ・・・【このタスクに全く自信ない人】",
                u" Ｆ４ 雛誕生 ・・・【このタスクはほぼ解かる人】　　",
                u" Ｆ５ 幼鳥期 ・・・【このタスクを90％解かる人】",
                u" Ｆ６ 成鳥期 ・・・【このタスクをほぼ完璧な人】",
                u" Ｆ７ 旅立ち ・・・【間違えた単語だけをテスト】",
                u"",
                u"",
                u"  上記より、自分に適するコースを選択しなさい。",
                u"",
                u"",
                u"コースが決まったら、ファンクション キーを押してください。",
                u"",
            }));
  // The six course notices differ only in the question count inserted into one line; the last
  // three labels share 30.
  const std::pair<const char*, Text> counts[] = {{"Lab_Course_02", u"５"},   {"Lab_Course_03", u"１０"},
                                                 {"Lab_Course_04", u"２０"}, {"Lab_Course_05", u"３０"},
                                                 {"Lab_Course_06", u"３０"}, {"Lab_Course_07", u"３０"}};
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(lines(name),
              (std::vector<Text>{
                  u"　　　　　このソフトを、初めて使用される方は必ずお読みください。",
                  u"",
                  u"  先ほど、ポコ吉君に「漢字で『さゆう』という字を書けるか」と尋ねてみた。",
                  u"ポコ吉君は、即座に「うん。簡単さ」と自信ありげに答えた。それで、私は",
                  u"「紙に『さゆう』と書いてみろ」と命じた。しかし、ポコ吉君は最初の返事と",
                  u"は裏腹に『左右』という漢字が瞬時に書けず、５分も経った後にようやく",
                  u"書き上げた。",
                  u"",
                  u"　パソコンの画面に『不平を言う』という英単語を書きなさいと言われたら、",
                  u"あなたは何秒で入力することができますか。正確に入力できたとしても",
                  u"２０秒も時間が要るようでは、ポコ吉君の『左右』の話と同じです。",
                  u"",
                  u"　このコースでは、パソコンから出題される問題を" + count + u"題答えるごとに、各",
                  u"問題に要した時間を表示します。",
                  u"　英単語は、可能な限り速く入力してください。",
                  u"　一文字も誤りなく正確に迅速に入力することが連続３回できた場合には、",
                  u"パソコンは『合格』とし、その単語を問題の中から除外します。",
              }))
        << name;
  }
}

}  // namespace
}  // namespace training_test
