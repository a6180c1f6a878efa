#include <array>

#include "training_fixture.h"

namespace training_test {
namespace {

using training::WORD_TRAINING_TEST;
namespace field = training::field;

using Box = std::array<float, 4>;
// Left, top, width and height of a control.
Box box(const toolkit::Control& c) { return {c.left, c.top, c.width, c.height}; }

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
  const Keys boardKeys = {{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"↑", 14},
                          {u"↑", 14},    {u"↓", 14}, {u"↓", 14},    {u"END", 14}};
};

TEST_F(TrainingWindowTest, EveryLoadShowsThePreviewOverTheStartPage) {
  writeWords(numberedWords(7));
  auto& w = openTraining();
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_EQ(w.left, 200);
    EXPECT_EQ(w.top, 50);
    EXPECT_EQ(w.width, 11500);
    EXPECT_EQ(w.height, 8400);
    EXPECT_TRUE(w.keyPreview);
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::PREVIEW);
    EXPECT_EQ(w.focused(), &w.control("Text_Answer_01"));

    const auto& board = w.control("Pic_Result_Board01");
    EXPECT_EQ(board.top, 350);
    EXPECT_EQ(board.left, 200);
    EXPECT_EQ(w.control("Lab_Risult_Midashi_01").text, u"今回学習する単語");
    for (const char* header : {"Lab_Risult_Time_oldest", "Lab_Risult_Time_old", "Lab_Risult_Time_New",
                               "Lab_Risult_Time_Comment"}) {
      EXPECT_EQ(w.control(header, 0).text, u" ") << header;
    }
    EXPECT_EQ(w.control("Lab_Risult_English", 0).text, u" 問 題 の 正 解　");
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(w.control("Lab_Risult_English", row).width, 7000);
      EXPECT_EQ(w.control("Lab_Risult_Time_New", row).top, -4440);
      EXPECT_EQ(w.control("Lab_Risult_English", row).text,
                w.questionField(static_cast<std::int16_t>(row), field::English));
    }
    // The preview scores the rows it shows: no times, no score.
    for (std::int16_t r = 1; r <= 6; ++r) EXPECT_EQ(w.questionField(r, field::Status), u"0");
    EXPECT_EQ(w.questionField(7, field::Status), u"");
    EXPECT_EQ(w.control("Lab_Risult_English", 1).text, visit == 1 ? u"w1" : u"w7");
    EXPECT_EQ(keys(), boardKeys);

    // The first start page lies laid out under the board, the question frame under both.
    EXPECT_EQ(w.control("Pic_Start_MENU").top, 350);
    const auto& question = w.control("BackBoad01");
    EXPECT_EQ(question.text, u"　しっかりと暗記しましょう！　");
    EXPECT_EQ(w.backBoadCaption(), question.text);
    EXPECT_EQ(box(question), (Box{100, 30, 11200, 6850}));
    EXPECT_EQ(w.control("Text_Answer_01").top, 2450);
    EXPECT_EQ(w.control("FramAdd1").top, -5330);
    EXPECT_EQ(w.control("Lab_Pic_Start1_MENU_COM").top, -20000);
    EXPECT_EQ(w.control("Fram_Information_01").top, -2920);
    EXPECT_EQ(w.control("Fram_Input_Data").top, -13700);
    EXPECT_EQ(w.control("Pic_Start1_MENU").top, -11350);
    EXPECT_EQ(w.control("Pic_Course_07").top, -30000);

    const auto& maker = w.control("LabMaker");
    EXPECT_EQ(maker.left, 5400);
    EXPECT_EQ(maker.text, lookup::CREDIT_LINE);
    EXPECT_GE(maker.top, question.top + question.height);
    EXPECT_LE(maker.top + maker.height, w.control("FramFactionKey").top);

    const auto& bar = w.control("FramFactionKey");
    EXPECT_EQ(box(bar), (Box{750, 7120, 10000, 1150}));
    const std::array<std::array<float, 2>, 8> lefts = {{{150, 1150}, {1350, 1150}, {2550, 1150},
                                                        {3750, 1150}, {5050, 1200}, {6300, 1150},
                                                        {7500, 1150}, {8700, 1150}}};
    for (std::size_t k = 0; k < 8; ++k) {
      const auto& button = w.control(WORD_TRAINING_TEST::FUNCTION_KEYS[k]);
      EXPECT_EQ((std::array<float, 2>{button.left, button.width}), lefts[k]) << "F" << k + 1;
      EXPECT_EQ(button.top, 560);
      EXPECT_EQ(button.height, 500);
    }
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
  EXPECT_EQ(names(w.tabOrder()),
            (std::vector<std::string>{"ComMenu", "ComHelp", "ComSecret", "ComNext", "ComPass",
                                      "ComCorrection", "ComHint", "ComRepeat", "Text_Answer_01"}));
  // Every cell of a board row lies in its own row box.
  for (int row = 0; row <= 6; ++row) {
    const auto& cell = w.control("Lab_Risult_Time_Comment", row);
    EXPECT_EQ(cell.container, "Pic_Risult_Item");
    EXPECT_EQ(cell.containerIndex, row);
  }
}

TEST_F(TrainingWindowTest, AClickOnAnyFunctionKeyOnlyShowsTheMouseNotice) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  for (const auto& page : {"preview", "course menu"}) {
    if (std::string(page) == "course menu") w.Show_Course_Menu();
    const Keys before = keys();
    const auto state = w.screenState();
    for (const char* name : WORD_TRAINING_TEST::FUNCTION_KEYS) {
      w.control("FramAdd1").top = -5330;
      w.control("Text_Answer_01").text.clear();
      program.click(name);
      const auto& notice = w.control("FramAdd1");
      EXPECT_EQ(box(notice), (Box{200, 5350, 5340, 1400})) << page << " " << name;
      EXPECT_EQ(w.focused(), &w.control("Text_Answer_01")) << page << " " << name;
      EXPECT_EQ(keys(), before) << page << " " << name;
      EXPECT_EQ(w.screenState(), state) << page << " " << name;
      program.typeText(u"a");
      EXPECT_EQ(w.control("Text_Answer_01").text, u"a") << page << " " << name;
    }
  }
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(program.messages().empty());
}

TEST_F(TrainingWindowTest, OnlyTheF6ButtonBringsTheNoticeAboveTheWarning) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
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
  program.tab();
  ASSERT_NE(w.focused(), &w.control("Text_Answer_01"));
  program.show(windows::TRAINING);  // the window becomes active again
  EXPECT_EQ(w.focused(), &w.control("Text_Answer_01"));
}

TEST_F(TrainingWindowTest, TheBoardFillsSixRowsAndScoresOnlyThoseItShows) {
  struct Case {
    int words;
    int filled;
  };
  program.show("PLACEHOLDER");
  for (const Case& c : {Case{3, 3}, Case{7, 6}}) {
    SCOPED_TRACE(c.words);
    writeWords(numberedWords(c.words));
    auto& w = openTraining();
    ASSERT_EQ(w.questionCount(), c.words);
    for (std::int16_t r = 1; r <= c.words; ++r) w.questionField(r, field::Status) = u"x";
    w.Show_Result_Board();
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    EXPECT_EQ(w.boardTop(), 0);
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
      EXPECT_EQ(w.control("Lab_Risult_English", row).width, 2000) << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_oldest", row).top, 440) << row;
      EXPECT_EQ(w.control("Lab_Risult_Time_Comment", row).text, u"") << row;
    }
    for (std::int16_t r = 1; r <= c.words; ++r) {
      EXPECT_EQ(w.questionField(r, field::Status), r <= c.filled ? u"0" : u"x") << "record " << r;
    }
    EXPECT_EQ(keys(), boardKeys);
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
  EXPECT_EQ(box(prompt), (Box{800, 6870, 5200, 255}));
  EXPECT_EQ(prompt.text, u" ファクション･キー Ｆ1 か Ｆ３ を押してください。");
  EXPECT_EQ(w.control("Pic_Start1_MENU").top, 350);

  w.control("Pic_Start1_MENU").top = -100000;
  w.Show_Course_Menu();
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::EXPLANATION_PAGE);  // the caller sets it
  EXPECT_EQ(w.courseMenuShown(), 1);
  EXPECT_EQ(prompt.top, -20000);
  EXPECT_EQ(w.control("Pic_Start2_MENU").top, 350);
  EXPECT_EQ(keys(), (Keys{{u"HELP", 14}, {u"産卵期", 14}, {u"ふ化時", 14}, {u"雛誕生", 14},
                          {u"幼鳥期", 14}, {u"成鳥期", 14}, {u"旅立ち", 14}, {u"END", 14}}));

  w.Set_Course_Page_Keys();
  EXPECT_EQ(keys(), (Keys{{u"NEXT", 14}, {u"", 12}, {u"NEXT", 14}, {u"", 14}, {u"", 14},
                          {u"", 14}, {u"NOTICE", 12}, {u"END", 14}}));
  EXPECT_EQ(prompt.top, 6870);
  // Only the size changes with a caption; face and weight stay those of the design.
  EXPECT_EQ(w.control("ComSecret").font->face, u"ＭＳ Ｐゴシック");
  EXPECT_FALSE(w.control("ComSecret").font->bold);
}

TEST_F(TrainingWindowTest, PageTextsKeepTheirLines) {
  writeWords(numberedWords(1));
  auto& w = openTraining();
  const auto lines = [&](const char* name) {
    std::vector<Text> out;
    const Text& text = w.control(name).text;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(u"\r\n", from)) != Text::npos; from = at + 2) {
      out.push_back(text.substr(from, at - from));
    }
    EXPECT_EQ(from, text.size()) << name << " ends with a line break";
    return out;
  };
  EXPECT_EQ(lines("Lab_Start1_MENU_01").size(), 21u);
  EXPECT_EQ(lines("Lab_Start2_MENU_01").size(), 15u);
  const std::pair<const char*, Text> counts[] = {{"Lab_Course_02", u"５"}, {"Lab_Course_03", u"１０"},
                                                 {"Lab_Course_04", u"２０"}, {"Lab_Course_07", u"３０"}};
  for (const auto& [name, count] : counts) {
    const auto page = lines(name);
    ASSERT_EQ(page.size(), 17u) << name;
    EXPECT_EQ(page[12], u"　このコースでは、パソコンから出題される問題を" + count + u"題答えるごとに、各");
  }
  EXPECT_EQ(w.control("Label2").text, u"旅立つ");
  EXPECT_EQ(w.control("Lab__FUKAKI").text, u"ふ化期");
}

}  // namespace
}  // namespace training_test
