// The drill driven through the program as a pupil drives it: keys, typed answers and a
// clock the test sets.

#include <array>
#include <cstdio>

#include "training_fixture.h"

namespace training_test {
namespace {

using training::WORD_TRAINING_TEST;
using toolkit::KeyCode;
namespace field = training::field;
namespace key = toolkit::key;

using Keys = std::vector<std::pair<Text, float>>;
// Captions and font sizes of the eight function-key buttons on the start and explanation pages, in
// the order keysOf reads WORD_TRAINING_TEST::FUNCTION_KEYS. A blank caption is a key these pages
// answer only with the warning frame, as the screen-key test shows for F2 and F4 to F7.
const Keys kStartKeys = {{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"", 14},
                         {u"", 14},     {u"", 14}, {u"", 14},     {u"END", 14}};
// The key bar of the course menu. The six captions after the first name the courses that F2 to F7
// choose, and courseNo comes out as key − F1 + 1.
const Keys kCourseKeys = {{u"HELP", 14},   {u"産卵期", 14}, {u"ふ化時", 14}, {u"雛誕生", 14},
                          {u"幼鳥期", 14}, {u"成鳥期", 14}, {u"旅立ち", 14}, {u"END", 14}};
// The key bar of a course page. Two of its entries use size 12 where the start pages use 14, so
// comparing sizes as well as captions tells the two bars apart.
const Keys kCoursePageKeys = {{u"NEXT", 14}, {u"", 12}, {u"NEXT", 14}, {u"", 14},
                              {u"", 14},     {u"", 14}, {u"NOTICE", 12}, {u"END", 14}};
// The key bar while questions are asked, both on the first start (TRAINING) and on later ones
// (TRAINING_NEXT).
const Keys kTrainingKeys = {{u"HELP", 14}, {u"ＳＥＣＲＥＴ", 12}, {u"NEXT", 14},       {u"PASS", 14},
                            {u"I  CAN", 14}, {u"HINT", 14},     {u"ＲＥＰＥＡＴ", 12}, {u"END", 14}};
// The key bar of the result board, also shown on the preview, which is drawn as a board.
const Keys kBoardKeys = {{u"NEXT", 14}, {u"", 14}, {u"NEXT", 14}, {u"↑", 14},
                         {u"↑", 14},    {u"↓", 14}, {u"↓", 14},    {u"END", 14}};
// The prompt that Lab_Pic_Start1_MENU_COM shows while typing, until the third Enter of a run.
const Text kPrompt = u"英単語を入力したら、エンターキーを入力してください。";
// The text the same label holds on a course page, and when a later course start skips its page.
const Text kDesignPrompt = u" ファクション･キー Ｆ1 か Ｆ３ を押してください。";

// The frame caption of question n.
Text questionCaption(int n) {
  // The number is built in full-width digits after a full-width blank, so the caption matches the
  // window's text character for character.
  Text number = u"　";
  // Each decimal digit is offset from the full-width zero. For example, n = 12 gives "12", which
  // becomes '１' then '２'.
  for (char ch : std::to_string(n)) number.push_back(static_cast<char16_t>(u'０' + (ch - '0')));
  return u"  　しっかりと暗記しましょう！　問題" + number + u"  ";
}

// Builds on TrainingFixture (program, clock, path, writeWords, openTraining, reload,
// questionOrder). It adds a clock counted in seconds of the day, snapshots of the key bar, and
// short ways to walk the screens.
class DrillTest : public TrainingFixture {
 protected:
  // Starting at 10:00:00 makes wait(30) stamp "10:00:30", which the start-time checks compare
  // against.
  DrillTest() { setTime(10 * 3600); }

  Keys keys() { return keysOf(training()); }
  // Static, so it can read a window other than training(), such as the per-course windows of the
  // course-page test. One comparison then checks every caption and size at once.
  static Keys keysOf(const WORD_TRAINING_TEST& w) {
    Keys out;
    for (const char* name : WORD_TRAINING_TEST::FUNCTION_KEYS) {
      const auto& b = w.control(name);
      out.emplace_back(b.text, b.font->size);
    }
    return out;
  }
  // The default index -1 is passed for controls that have no row. The board cells are read with
  // rows 1 to 6.
  toolkit::Control& c(std::string_view name, int index = -1) { return training().control(name, index); }

  // The clock, in seconds of the day.
  void setTime(long seconds) {
    // Kept so that wait() can move on from it. Tests that call clock.set directly do not update
    // it.
    now = seconds;
    char text[64];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    clock.set(toolkit::fromUtf8(text));
  }
  // Moves forward from `now`, not from the clock's current text.
  void wait(long seconds) { setTime(now + seconds); }

  // From the preview through the start and explanation pages to the course menu.
  WORD_TRAINING_TEST& toCourseMenu() {
    // Opens the window only if it is not already loaded, so a test that opened it, or reached the
    // board first, can still walk to the menu.
    if (!program.form(windows::TRAINING).isLoaded()) openTraining();
    // F1 three times goes preview → start page → explanation page → course menu.
    for (int page = 0; page < 3; ++page) program.pressKey(key::F1);
    EXPECT_EQ(training().screenState(), WORD_TRAINING_TEST::COURSE_MENU);
    return training();
  }
  // Chooses a course on the course menu and leaves its page, if it shows one.
  WORD_TRAINING_TEST& startCourse(KeyCode course) {
    program.pressKey(course);
    // Only the first course start of a run shows a page. Later starts go straight to
    // TRAINING_NEXT, so F1 is pressed only when a page is on show.
    if (training().screenState() == WORD_TRAINING_TEST::COURSE_PAGE) program.pressKey(key::F1);
    return training();
  }
  void answer(toolkit::TextView typed) {
    // The typed text goes into the focused answer box, and Enter submits it.
    program.typeText(typed);
    program.pressKey(key::Enter);
  }
  // Answers the question on show with its English after that many seconds.
  void answerIn(long seconds) {
    // The clock moves first, so the recorded time is exactly `seconds` after the question was
    // stamped. For example, answerIn(3) on a fresh question shows "◎ 3 秒".
    wait(seconds);
    answer(training().currentQuestion(field::English));
  }

  // Starts at 36000 through the constructor.
  long now = 0;
};

// --- The main road ---

TEST_F(DrillTest, MainRoadFromThePreviewToEveryWordPassed) {
  // Two words against a block size of 5: each block ends on the board after two answers, because
  // the list runs out.
  writeWords({{u"cat", u"猫"}, {u"dog", u"犬"}});
  auto& w = openTraining();
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::PREVIEW);

  program.pressKey(key::F1);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::START_PAGE);
  // The board's negative top puts it above the form. The Qt test checks this as a widget whose
  // bottom is below zero.
  EXPECT_EQ(c("Pic_Result_Board01").top, -11350);
  EXPECT_EQ(c("Pic_Start_MENU").top, 350);
  EXPECT_EQ(keys(), kStartKeys);
  EXPECT_EQ(w.questionNo(), 1);  // no course yet: the block ended at once on a board

  // F3 also moves from the start page to the explanation page, as F1 does in the other tests.
  program.pressKey(key::F3);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::EXPLANATION_PAGE);
  EXPECT_EQ(c("Pic_Start_MENU").top, -100000);
  EXPECT_EQ(c("Pic_Start1_MENU").top, 350);
  EXPECT_EQ(keys(), kStartKeys);

  program.pressKey(key::F1);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
  EXPECT_EQ(c("Pic_Start1_MENU").top, -100000);
  EXPECT_EQ(c("Pic_Start2_MENU").top, 350);
  EXPECT_EQ(keys(), kCourseKeys);

  // The first course of the run shows its page over question 1.
  program.pressKey(key::F2);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_PAGE);
  // F2 chose course 2, whose blocks are five questions long.
  EXPECT_EQ(w.courseNo(), 2);
  EXPECT_EQ(w.blockSize(), 5);
  EXPECT_EQ(c("Pic_Start2_MENU").top, -100000);
  EXPECT_EQ(c("Pic_Course_02").top, 350);
  EXPECT_EQ(c("Lab_Course_02").top, 400);
  EXPECT_EQ(c("Line_Lab_Course_02_02").y1, 4675);
  EXPECT_EQ(c("Shape_SANRANKI").top, 5000);
  EXPECT_EQ(c("Lab__SANRANKI").left, 8800);
  EXPECT_EQ(keys(), kCoursePageKeys);
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").top, 6870);
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").text, kDesignPrompt);
  // Question 1 is already set up behind the page, with its caption and the first word's meaning.
  EXPECT_EQ(c("BackBoad01").text, questionCaption(1));
  EXPECT_EQ(c("Lab_Japanese01").text, u"猫");
  EXPECT_EQ(w.listBuildCount(), 1);  // the first course drills the list of the load

  // The first time runs from the moment the page is left.
  wait(30);
  program.pressKey(key::F1);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING);
  EXPECT_EQ(c("Pic_Course_02").top, -100000);
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").top, -6870);
  EXPECT_EQ(keys(), kTrainingKeys);
  EXPECT_EQ(w.startTime(), u"10:00:30");

  // Three blocks of fast answers pass both words. The Space that starts a block goes on
  // into the emptied answer box, and the answer after it is accepted all the same.
  for (int block = 1; block <= 3; ++block) {
    SCOPED_TRACE(block);
    EXPECT_EQ(c("BackBoad01").text, questionCaption(1));
    answerIn(3);
    EXPECT_EQ(c("BackBoad01").text, questionCaption(2));
    EXPECT_EQ(c("Lab_Japanese01").text, u"犬");
    answerIn(4);
    ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    EXPECT_EQ(c("Pic_Result_Board01").top, 350);
    EXPECT_EQ(keys(), kBoardKeys);
    // The new times are the seconds given to answerIn: 3 for the first word, 4 for the second.
    EXPECT_EQ(c("Lab_Risult_Time_New", 1).text, u"◎ 3 秒");
    EXPECT_EQ(c("Lab_Risult_Time_New", 2).text, u"◎ 4 秒");
    EXPECT_EQ(c("Lab_Risult_Time_Comment", 1).text,
              block == 1 ? u" あと２回！" : block == 2 ? u" 次は合格" : u" ◎ 合格");
    EXPECT_EQ(w.questionField(1, field::Status), block == 1 ? u"5" : block == 2 ? u"55" : u"555");
    // Space leaves the board. Below the third block it starts the next block of the same list.
    program.pressKey(key::Space);
    if (block < 3) {
      EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
      EXPECT_EQ(c("Pic_Result_Board01").top, -35000);
      EXPECT_EQ(keys(), kTrainingKeys);
      EXPECT_EQ(c("Text_Answer_01").text, u" ");
      // The last new time moves to Time_old, and Time_New goes back to 9999. That is the same
      // value F4 leaves on a question it passes over.
      EXPECT_EQ(w.questionField(1, field::Time_old), u"3");
      EXPECT_EQ(w.questionField(1, field::Time_New), u"9999");
    }
  }

  // Every word passed: the words are read again in the next order, and the menu is back.
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
  // Counts the times the course menu has come back. This is the first, after the run ends.
  EXPECT_EQ(w.courseMenuShown(), 1);
  EXPECT_EQ(c("Pic_Start2_MENU").top, 350);
  EXPECT_EQ(c("Pic_Result_Board01").top, -35000);
  EXPECT_EQ(keys(), kCourseKeys);
  // With two words, the reread file puts dog first.
  EXPECT_EQ(questionOrder(), (std::vector<Text>{u"dog", u"cat"}));
  EXPECT_EQ(w.questionField(1, field::Time_New), u"9999");

  // A course chosen again skips its page and reorders the list.
  program.pressKey(key::F3);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
  // Course 3 asks ten questions a block.
  EXPECT_EQ(w.blockSize(), 10);
  EXPECT_EQ(keys(), kTrainingKeys);
  EXPECT_EQ(c("Pic_Course_03").top, -100000);  // where leaving the first page put it
  // On a later start the list is reordered, here back to cat, dog. The first question is then cat.
  EXPECT_EQ(questionOrder(), (std::vector<Text>{u"cat", u"dog"}));
  EXPECT_EQ(w.currentQuestion(field::English), u"cat");
}

TEST_F(DrillTest, ALaterVisitSkipsTheCoursePageAndReordersTheList) {
  // Seven words make the reorderings of later loads and starts visible.
  writeWords(numberedWords(7));
  toCourseMenu();
  startCourse(key::F2);
  ASSERT_EQ(training().screenState(), WORD_TRAINING_TEST::TRAINING);
  // F8 during training unloads the window and hands over to the word list window.
  program.pressKey(key::F8);
  ASSERT_FALSE(training().isLoaded());
  ASSERT_EQ(program.activeForm()->name(), windows::WORD_LIST);

  // F2 in the word list window: a new load, the list in the next order.
  program.pressKey(key::F2);
  auto& w = training();
  ASSERT_TRUE(w.isLoaded());
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::PREVIEW);
  EXPECT_EQ(questionOrder().front(), u"w7");
  // The course of the earlier visit is kept: leaving the preview shows question 1 of the
  // new list behind the start page.
  wait(5);
  program.pressKey(key::F1);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::START_PAGE);
  EXPECT_EQ(keys(), kStartKeys);
  EXPECT_EQ(c("Pic_Result_Board01").top, -11350);
  EXPECT_EQ(c("BackBoad01").text, questionCaption(1));
  EXPECT_EQ(w.currentQuestion(field::English), u"w7");
  EXPECT_EQ(w.startTime(), u"10:00:05");

  program.pressKey(key::F1);
  program.pressKey(key::F1);
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
  program.pressKey(key::F3);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
  EXPECT_EQ(w.blockSize(), 10);
  EXPECT_EQ(keys(), kTrainingKeys);
  // -30000 is where an unshown page stays. The main road shows -100000 for a page that was shown
  // and left.
  EXPECT_EQ(c("Pic_Course_03").top, -30000);  // no page
  // Course 3's order for seven words on a later start.
  EXPECT_EQ(questionOrder(), (std::vector<Text>{u"w5", u"w2", u"w6", u"w3", u"w7", u"w4", u"w1"}));
  EXPECT_EQ(w.currentQuestion(field::English), u"w5");
  // The prompt line comes up under the question with the text of this load.
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").top, 6870);
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").text, kDesignPrompt);
}

TEST_F(DrillTest, F7GoesBackToTheCourseMenu) {
  writeWords(numberedWords(3));
  toCourseMenu();
  auto& w = startCourse(key::F2);
  // F6 brings the hint frame up, so the test can see F7 take it away.
  program.pressKey(key::F6);
  ASSERT_EQ(c("Fram_F6_HINT").top, 6050);
  // F7 goes back to the menu, and hides the hint frame and the prompt line with it.
  program.pressKey(key::F7);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
  EXPECT_EQ(w.courseMenuShown(), 1);
  EXPECT_EQ(keys(), kCourseKeys);
  EXPECT_EQ(c("Pic_Start2_MENU").top, 350);
  EXPECT_EQ(c("Fram_F6_HINT").top, -3000);
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").top, -20000);
  program.pressKey(key::F4);
  // F4 now chooses course 4, with 20 questions a block, and reverses the three words.
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
  EXPECT_EQ(w.blockSize(), 20);
  EXPECT_EQ(questionOrder(), (std::vector<Text>{u"w3", u"w2", u"w1"}));
}

// Each course key F2 to F7 opens its own page on a first start. Each page has the same frame
// geometry, and each course has its own block size: 5, 10, 20, 30, 30, 30.
TEST_F(DrillTest, TheFirstCourseStartOfARunShowsThePageOfTheChosenCourse) {
  writeWords(numberedWords(3));
  struct Case {
    KeyCode choose;
    const char* number;
    const char* shape;
    const char* title;
    std::int16_t block;
    // Every key in this column leaves a course page for TRAINING. F2 does not, as the screen-key
    // test shows.
    KeyCode leave;  // one of the keys that leave a course page
  };
  const Case cases[] = {
      {key::F2, "02", "Shape_SANRANKI", "Lab__SANRANKI", 5, key::F4},
      {key::F3, "03", "Shape_FUKAKI", "Lab__FUKAKI", 10, key::F5},
      {key::F4, "04", "Shape_HINATAN", "Lab__HINATAN", 20, key::F6},
      {key::F5, "05", "Shape_YOUCYOU", "Lab__YOUCYOU", 30, key::F7},
      {key::F6, "06", "Shape_SEICYOU", "Lab__SEICYOU", 30, key::F1},
      {key::F7, "07", "Shape1", "Label2", 30, key::F3},
  };
  // Left, top, width and height gathered into one value, so each geometry is one comparison.
  const auto box = [](const toolkit::Control& c) { return std::array<float, 4>{c.left, c.top, c.width, c.height}; };
  program.show("PLACEHOLDER");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    // A window of its own per course, so that each start is the first of its run.
    const std::string name = std::string("TRAINING_") + k.number;
    program.registerForm(name, [this](toolkit::Program& p) {
      return std::make_unique<WORD_TRAINING_TEST>(p, path);
    });
    program.show(name);
    auto& w = program.formAs<WORD_TRAINING_TEST>(name);
    for (int page = 0; page < 3; ++page) program.pressKey(key::F1);
    ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
    program.pressKey(k.choose);
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_PAGE);
    // With F2 giving course 2, each later key gives the next course, e.g. F5 gives 5.
    EXPECT_EQ(w.courseNo(), k.choose - key::F1 + 1);
    EXPECT_EQ(w.blockSize(), k.block);
    const std::string page = std::string("Pic_Course_") + k.number;
    EXPECT_EQ(box(w.control(page)), (std::array<float, 4>{200, 350, 11000, 6400}));
    EXPECT_EQ(box(w.control(page + "_01")), (std::array<float, 4>{200, 200, 10500, 5900}));
    EXPECT_EQ(box(w.control(std::string("Lab_Course_") + k.number)), (std::array<float, 4>{500, 400, 9500, 6200}));
    EXPECT_EQ(w.control(k.shape).top, 5000);
    EXPECT_EQ(w.control(k.shape).left, 8500);
    EXPECT_EQ(w.control(k.title).top, 5200);
    EXPECT_EQ(w.control(k.title).left, 8800);
    EXPECT_EQ(keysOf(w), kCoursePageKeys);
    EXPECT_EQ(w.currentQuestion(field::English), u"w1");

    // Seven seconds on the page, then the start time must equal the clock at the key that left it.
    wait(7);
    program.pressKey(k.leave);
    EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING);
    // Leaving any page moves every course page, not only the chosen one, to -100000.
    for (const char* number : {"02", "03", "04", "05", "06", "07"}) {
      EXPECT_EQ(w.control(std::string("Pic_Course_") + number).top, -100000) << number;
    }
    EXPECT_EQ(w.control("Lab_Pic_Start1_MENU_COM").top, -6870);
    EXPECT_EQ(keysOf(w), kTrainingKeys);
    EXPECT_EQ(w.startTime(), clock.timeOfDay());
    EXPECT_EQ(w.questionNo(), 1);
    // Unloading ends this window's run before the next course registers a new one.
    program.unload(w);
  }
}

TEST_F(DrillTest, PresetsOfCourses6And7ReachThePreviewAndTheListsOfLaterStarts) {
  writeWords(numberedWords(7));
  toCourseMenu();
  // The first start of course 6 uses the load's list, so Time_old is still 9999 and not preset.
  startCourse(key::F6);  // the first start drills the list of the load, without presets
  EXPECT_EQ(training().questionField(1, field::Time_old), u"9999");
  const auto statuses = [&] {
    std::vector<Text> out;
    for (std::int16_t r = 1; r <= training().questionCount(); ++r) out.push_back(training().questionField(r, field::Status));
    return out;
  };

  // A new load builds its list with the chosen course's preset, and the preview scores it.
  reload();
  auto& w = training();
  EXPECT_EQ(statuses(), (std::vector<Text>{u"50", u"50", u"50", u"50", u"50", u"50", u""}));
  for (int row = 1; row <= 6; ++row) {
    // The preset times are not drawn on the preview rows, and the comment cells stay above the
    // form.
    EXPECT_EQ(c("Lab_Risult_Time_old", row).text, u"") << row;
    EXPECT_EQ(c("Lab_Risult_Time_Comment", row).top, -2000) << row;
  }
  program.pressKey(key::F1);  // the sweep on the preview keeps every record
  EXPECT_EQ(w.questionCount(), 7);
  // The sweep on F1 keeps all seven words. Course 6's preset is an oldest time of 8000, while
  // Time_old stays 9999.
  EXPECT_EQ(w.questionField(1, field::Time_oldest), u"8000");
  EXPECT_EQ(w.questionField(1, field::Time_old), u"9999");

  // A later start of course 7 builds a list with both older times preset.
  program.pressKey(key::F1);
  program.pressKey(key::F1);
  // Course 7 on a later start sets both older times to 8000.
  program.pressKey(key::F7);
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
  for (std::int16_t r = 1; r <= 7; ++r) {
    EXPECT_EQ(w.questionField(r, field::Time_oldest), u"8000") << r;
    EXPECT_EQ(w.questionField(r, field::Time_old), u"8000") << r;
    EXPECT_EQ(w.questionField(r, field::Time_New), u"9999") << r;
  }
  // One fast answer each passes a word, as soon as its row is on the board.
  for (int q = 1; q <= 7; ++q) answerIn(2);
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
  // Only the six rows on the board are scored. Word 7 was answered as fast, but is never shown.
  EXPECT_EQ(statuses(), (std::vector<Text>{u"555", u"555", u"555", u"555", u"555", u"555", u""}));
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(c("Lab_Risult_Time_oldest", row).text, u"") << row;
    EXPECT_EQ(c("Lab_Risult_Time_old", row).text, u"") << row;
    EXPECT_EQ(c("Lab_Risult_Time_Comment", row).text, u" ◎ 合格") << row;
  }
  const Text seventh = w.questionField(7, field::English);
  // Space sweeps the six passed words. Only the seventh remains.
  program.pressKey(key::Space);
  EXPECT_EQ(questionOrder(), (std::vector<Text>{seventh}));

  // After a reload the six preset rows score 550 on the preview.
  reload();
  EXPECT_EQ(statuses(), (std::vector<Text>{u"550", u"550", u"550", u"550", u"550", u"550", u""}));
  program.pressKey(key::Space);
  EXPECT_EQ(training().questionCount(), 7);  // not even 550 passes on the preview
}

// --- Screen keys ---

TEST_F(DrillTest, KeysAPageDoesNotUseYetShowTheWarningUntilTheNextKey) {
  writeWords(numberedWords(2));
  auto& w = openTraining();
  // The name of the first of the form's stacked children. The test reads it to tell whether the
  // warning frame was brought forward.
  const auto front = [&] { return w.stackedChildren("").front()->name; };
  // A reference, so each check below reads the warning's current position.
  const auto& warning = c("Fram_warn_01");
  program.pressKey(key::F1);

  // The start page does not bring the warning forward; the explanation page does.
  for (const auto& [page, front_] : {std::pair{WORD_TRAINING_TEST::START_PAGE, "FramAdd1"},
                                     std::pair{WORD_TRAINING_TEST::EXPLANATION_PAGE, "Fram_warn_01"}}) {
    for (const KeyCode k : {key::F2, key::F4, key::F5, key::F6, key::F7}) {
      SCOPED_TRACE(k);
      program.pressKey(k);
      EXPECT_EQ(warning.top, 3300);
      EXPECT_EQ(warning.left, 2660);
      EXPECT_EQ(warning.width, 4860);
      EXPECT_EQ(warning.height, 1170);
      EXPECT_EQ(front(), front_);
      EXPECT_EQ(w.screenState(), page);
      program.pressKey(key::Space);  // nothing on a page, but the warning goes
      EXPECT_EQ(warning.top, -5300);
      EXPECT_EQ(w.screenState(), page);
    }
    // ComNext brings FramAdd1 up, Enter puts it away, and the page does not change.
    program.click("ComNext");
    ASSERT_EQ(c("FramAdd1").top, 5350);
    program.pressKey(key::Enter);
    EXPECT_EQ(c("FramAdd1").top, -5330);
    EXPECT_EQ(w.screenState(), page);
    program.pressKey(key::F1);
  }
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);
  program.pressKey(key::F1);  // nothing on the course menu, not even a warning
  EXPECT_EQ(warning.top, -5300);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_MENU);

  // F2 on a course page takes course 3's page away, whichever course was chosen.
  program.pressKey(key::F3);
  ASSERT_EQ(c("Pic_Course_03").top, 350);
  // On course 3's page, F2 hides that page and shows the warning, but the screen stays
  // COURSE_PAGE, so F3 still leaves it.
  program.pressKey(key::F2);
  EXPECT_EQ(c("Pic_Course_03").top, -10000);
  EXPECT_EQ(warning.top, 3300);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::COURSE_PAGE);
  program.pressKey(key::F3);
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING);
}

TEST_F(DrillTest, F8LeavesForTheWordListFromEveryScreenAndEndsTheProgramFromTheBoard) {
  writeWords(numberedWords(2));
  // Each road is the keys from the preview to one screen. F2 in the word list reopens the window
  // at the preview, so every road starts there.
  const std::vector<std::pair<const char*, std::vector<KeyCode>>> roads = {
      {"preview", {}},
      {"start page", {key::F1}},
      {"explanation page", {key::F1, key::F1}},
      {"course menu", {key::F1, key::F1, key::F1}},
      {"course page", {key::F1, key::F1, key::F1, key::F5}},
      {"training", {key::F1, key::F1, key::F1, key::F5, key::F1}},
  };
  openTraining();
  for (const auto& [screen, road] : roads) {
    SCOPED_TRACE(screen);
    for (KeyCode k : road) program.pressKey(k);
    program.pressKey(key::F8);
    EXPECT_FALSE(training().isLoaded());
    ASSERT_NE(program.activeForm(), nullptr);
    EXPECT_EQ(program.activeForm()->name(), windows::WORD_LIST);
    program.pressKey(key::F2);  // back again
    ASSERT_TRUE(training().isLoaded());
  }
  toCourseMenu();
  startCourse(key::F2);
  answerIn(2);
  answerIn(2);
  ASSERT_EQ(training().screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
  // From the result board, F8 ends the whole program instead of going to the word list.
  program.pressKey(key::F8);
  EXPECT_TRUE(program.ended());
}

TEST_F(DrillTest, ThePreviewAndABoardOfSevenRecordsScrollOneRecordAtATime) {
  // Seven records against six board rows leave exactly one row to scroll.
  writeWords(numberedWords(7));
  auto& w = openTraining();
  for (const auto board : {WORD_TRAINING_TEST::PREVIEW, WORD_TRAINING_TEST::RESULT_BOARD}) {
    SCOPED_TRACE(board);
    if (board == WORD_TRAINING_TEST::RESULT_BOARD) {
      toCourseMenu();
      startCourse(key::F3);
      // Seven fast answers on course 3, whose block is ten, end the list on the board.
      for (int q = 1; q <= 7; ++q) answerIn(2);
    }
    ASSERT_EQ(w.screenState(), board);
    ASSERT_EQ(w.boardRecord(), 6);
    // Not shown on this board, not scored by it: the result board finds what the preview wrote.
    EXPECT_EQ(w.questionField(7, field::Status), board == WORD_TRAINING_TEST::PREVIEW ? u"" : u"0");
    struct Step {
      KeyCode key;
      int top;
    };
    // Down, F7 and F6 move the top row down, and Up, F5 and F4 move it up. The top is clamped to
    // 0..1 (seven records minus six rows), so a second press in the same direction changes
    // nothing.
    for (const Step& step : {Step{key::Down, 1}, Step{key::Down, 1}, Step{key::Up, 0}, Step{key::Up, 0},
                             Step{key::F7, 1}, Step{key::F5, 0}, Step{key::F6, 1}, Step{key::F4, 0}}) {
      program.pressKey(step.key);
      EXPECT_EQ(w.boardTop(), step.top) << step.key;
      // The row numbers follow the top. At top 1, rows 1 and 6 read "2" and "7".
      EXPECT_EQ(c("Lab_Risult_No", 1).text, toolkit::fromUtf8(std::to_string(step.top + 1)));
      EXPECT_EQ(c("Lab_Risult_No", 6).text, toolkit::fromUtf8(std::to_string(step.top + 6)));
      EXPECT_EQ(w.screenState(), board);
    }
    EXPECT_EQ(w.questionField(7, field::Status), board == WORD_TRAINING_TEST::PREVIEW ? u"0" : u"5");
  }
  // After the last step the top is 0, so row 6 is question 6, answered in 2 seconds.
  EXPECT_EQ(c("Lab_Risult_Time_New", 6).text, u"◎ 2 秒");
}

TEST_F(DrillTest, F1F3AndSpaceLeaveThePreviewForTheStartPage) {
  writeWords(numberedWords(2));
  openTraining();
  for (const KeyCode k : {key::Enter, key::F2, key::F1, key::F3, key::Space}) {
    SCOPED_TRACE(k);
    program.pressKey(k);
    // Enter and F2 leave the preview as it is. F1, F3 and Space go to the start page.
    const bool leaves = k != key::Enter && k != key::F2;
    EXPECT_EQ(training().screenState(), leaves ? WORD_TRAINING_TEST::START_PAGE : WORD_TRAINING_TEST::PREVIEW);
    EXPECT_EQ(c("Pic_Result_Board01").top, leaves ? -11350 : 350);
    EXPECT_EQ(keys(), leaves ? kStartKeys : kBoardKeys);
    // A reload puts the window back on the preview for the next key.
    reload();
  }
}

TEST_F(DrillTest, TheSweepDropsThePassedWordsAndTheNextBoardShowsOnlyTheRest) {
  writeWords(numberedWords(6));
  toCourseMenu();
  auto& w = startCourse(key::F3);
  // Words 2 and 5 are answered fast three times, the others slowly.
  for (int block = 1; block <= 3; ++block) {
    for (int q = 1; q <= 6; ++q) {
      const Text english = w.currentQuestion(field::English);
      // w2 and w5 take 2 seconds and pass in three blocks. The rest take 30 seconds and show "▲ 30
      // 秒".
      answerIn(english == u"w2" || english == u"w5" ? 2 : 30);
    }
    ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    if (block < 3) program.pressKey(key::Space);
  }
  ASSERT_EQ(w.questionField(2, field::Status), u"555");
  ASSERT_EQ(w.questionField(5, field::Status), u"555");
  ASSERT_EQ(c("Lab_Risult_Time_New", 1).text, u"▲ 30 秒");
  // Space after the third board sweeps the two passed words and starts a block of the four left.
  program.pressKey(key::Space);
  EXPECT_EQ(questionOrder(), (std::vector<Text>{u"w1", u"w3", u"w4", u"w6"}));
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::TRAINING_NEXT);
  EXPECT_EQ(w.questionNo(), 1);
  EXPECT_EQ(w.currentQuestion(field::English), u"w1");
  for (std::int16_t r = 1; r <= 4; ++r) {
    // A word left in the list keeps its two last times as the older ones and starts over at 9999.
    EXPECT_EQ(w.questionField(r, field::Time_oldest), u"30") << r;
    EXPECT_EQ(w.questionField(r, field::Time_old), u"30") << r;
    EXPECT_EQ(w.questionField(r, field::Time_New), u"9999") << r;
  }

  // The next board: a passed-over word shows no new time, and the rows of the two words
  // that left are empty.
  program.pressKey(key::F4);
  for (int q = 2; q <= 4; ++q) answerIn(3);
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
  // Row 1 is w1, passed over, so it has no new time.
  EXPECT_EQ(c("Lab_Risult_Time_New", 1).text, u"");
  EXPECT_EQ(c("Lab_Risult_Time_New", 2).text, u"◎ 3 秒");
  // Only four records remain, so rows 5 and 6 are emptied in every column.
  for (int row = 5; row <= 6; ++row) {
    for (const char* cell : {"Lab_Risult_No", "Lab_Risult_Japanese", "Lab_Risult_English", "Lab_Risult_Time_oldest",
                             "Lab_Risult_Time_old", "Lab_Risult_Time_New", "Lab_Risult_Time_Comment"}) {
      EXPECT_EQ(c(cell, row).text, u"") << cell << " " << row;
    }
  }
}

// --- Answers, hints and the copy drill ---

TEST_F(DrillTest, SevenFormsOfTheAnswerAreAcceptedAndNothingElse) {
  // Thirteen copies of one word, so the accepted answers move on through a 30-question block
  // without reaching its end.
  std::vector<Word> words(13, Word{u"take part in", u"参加する"});
  writeWords(words);
  toCourseMenu();
  auto& w = startCourse(key::F5);
  struct Case {
    Text typed;
    bool accepted;
  };
  // Up to two leading blanks, up to two trailing blanks, both together at one each, or a trailing
  // ']' are accepted. Case, a doubled inner blank, a third trailing blank, two leading blanks with
  // a trailing one, and blanks alone are wrong.
  const Case cases[] = {
      {u"take part in", true},     {u"take part in ", true},     {u"take part in  ", true},
      {u" take part in", true},    {u"  take part in", true},    {u" take part in ", true},
      {u"take part in]", true},    {u"Take part in", false},     {u"take part in   ", false},
      {u"  take part in ", false}, {u"take  part in", false},    {u"  ", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(toolkit::toUtf8(u"[" + k.typed + u"]"));
    const auto question = w.questionNo();
    answer(k.typed);
    EXPECT_EQ(w.questionNo(), k.accepted ? question + 1 : question);
    EXPECT_EQ(w.mistakeCount(), k.accepted ? 0 : 1);
    EXPECT_EQ(c("Text_Answer_01").text, u"");
    // F4 moves a wrong question on, so mistakes do not add up to the copy drill.
    if (!k.accepted) program.pressKey(key::F4);
  }
  // Nothing typed, or one blank: the box is emptied and no wrong answer counted.
  const auto question = w.questionNo();
  // Unlike the two blanks above, an empty answer or a single blank is not counted, and no hint
  // frame appears.
  for (const Text typed : {u"", u" "}) {
    answer(typed);
    EXPECT_EQ(w.mistakeCount(), 0);
    EXPECT_EQ(c("Text_Answer_01").text, u"");
    EXPECT_EQ(w.questionNo(), question);
    EXPECT_EQ(c("Fram_Kind_Hint").top, -2000);
  }
}

TEST_F(DrillTest, AWrongAnswerShowsTheLengthHintTheTypedAnswerAndPokoMisRequest) {
  writeWords(std::vector<Word>(5, Word{u"apple", u"りんご"}));
  toCourseMenu();
  startCourse(key::F5);
  struct Case {
    Text typed, message, mask;
  };
  // Same length gives the message with a mask of the matching start, and shorter or longer give
  // their own messages with a blank mask. Two blanks count as a short answer.
  const Case cases[] = {
      {u"appel", u"入力した桁数は合っているけど，", u"   app??"},
      {u"app", u"入力した桁数が少し短いんだ．", u"   "},
      {u"apples", u"入力した桁数が少し長いなぁ．", u"   "},
      {u"  ", u"入力した桁数が少し短いんだ．", u"   "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(toolkit::toUtf8(k.typed));
    answer(k.typed);
    const auto& hint = c("Fram_Kind_Hint");
    EXPECT_EQ((std::array<float, 4>{hint.left, hint.top, hint.width, hint.height}),
              (std::array<float, 4>{225, 4440, 10615, 750}));
    EXPECT_EQ(c("Lab_Kind_Hint").text, k.message);
    EXPECT_EQ(c("Lab_Kind_Hint_01").text, k.mask);
    EXPECT_EQ(c("Lab_Kind_Hint_01").left, 5200);
    EXPECT_EQ(c("Fram_Input_Data").top, 3700);
    EXPECT_EQ(c("Lab_Mistaken_Information").text, k.typed);
    EXPECT_EQ(c("Fram_Information_01").top, 2920);
    EXPECT_EQ(c("Fram_Information_01").text, u"  ポコ美ちゃん からの お願い　");
    EXPECT_EQ(c("Lab_Inform_Comment_01").text, u"『 もう一度入力してください!』");
    EXPECT_EQ(c("Lab_Inform_Comment_01").foreColor, 0xFF00FFu);
    EXPECT_EQ(c("Text_Answer_01").text, u"");
    program.pressKey(key::F4);  // the next question clears every notice
    EXPECT_EQ(c("Fram_Kind_Hint").top, -2000);
    EXPECT_EQ(c("Fram_Information_01").top, -2920);
    EXPECT_EQ(c("Fram_Input_Data").top, -3000);
  }
}

TEST_F(DrillTest, TheSecondWrongAnswerHasTheEnglishCopiedThreeTimes) {
  writeWords({{u"apple", u"りんご"}, {u"pear", u"梨"}});
  toCourseMenu();
  auto& w = startCourse(key::F2);
  const long shown = now;
  wait(4);
  // Two wrong answers in a row start the copy drill, with the English shown in Fram_sample_01.
  answer(u"aple");
  wait(4);
  answer(u"appl");
  EXPECT_EQ(w.mistakeCount(), 2);
  EXPECT_EQ(w.copyCount(), 0);
  const auto& sample = c("Fram_sample_01");
  EXPECT_EQ((std::array<float, 4>{sample.left, sample.top, sample.width, sample.height}),
            (std::array<float, 4>{225, 3700, 10615, 800}));
  EXPECT_EQ(c("Lab_sample_01").text, u"apple");
  EXPECT_EQ(c("Fram_F6_HINT").top, -6000);
  EXPECT_EQ(c("Fram_Kind_Hint").top, -4500);
  EXPECT_EQ(c("Fram_Input_Data").top, 4580);
  EXPECT_EQ(c("Fram_Information_01").text, u"　ポコかあさん からの お小言　");
  EXPECT_EQ(c("Lab_Inform_Comment_01").text, u"『お仕置きよ！  英語を見て，正確に入力しなさい。』");
  EXPECT_EQ(c("Lab_Inform_Comment_01").width, 9000);
  EXPECT_EQ(c("Lab_Inform_Comment_01").foreColor, 0x800000u);

  // Copies need not follow each other: a wrong one in between only asks for care.
  struct Copy {
    Text typed;
    int copies;
    Text comment;
    toolkit::Color colour;
    float inputTop;
  };
  // Only accepted forms count as copies. A wrong copy keeps the count and shows the typed text
  // again, and the third copy drops the count to 0.
  const Copy copies[] = {
      {u"apple", 1, u"『もう一度、同じ英語を入力しなさい』", 0xFF00FF, -3000},
      {u"appel", 1, u"『スペリングは、正確に入力しましょう』", 0x0000FF, 4550},
      {u" apple", 2, u"『念のために、もう一度、同じ英語を入力しなさい』", 0xFF00FF, -3000},
      {u"apple]", 0, u"『同じ英語をテストする』", 0xFF00FF, -3000},
  };
  for (const Copy& copy : copies) {
    SCOPED_TRACE(toolkit::toUtf8(copy.typed));
    wait(3);
    answer(copy.typed);
    EXPECT_EQ(w.copyCount(), copy.copies);
    EXPECT_EQ(c("Lab_Inform_Comment_01").text, copy.comment);
    EXPECT_EQ(c("Lab_Inform_Comment_01").foreColor, copy.colour);
    EXPECT_EQ(c("Fram_Input_Data").top, copy.inputTop);
    EXPECT_EQ(c("Text_Answer_01").text, u"");
    EXPECT_EQ(w.questionNo(), 1);
  }
  // The last wrong answer typed stays on show after the copies.
  EXPECT_EQ(c("Lab_Mistaken_Information").text, u"appel");
  // Three copies: the English goes and the question is asked again.
  EXPECT_EQ(c("Fram_Information_01").text, u"　ポコ平君からの 一声　");
  EXPECT_EQ(c("Fram_sample_01").top, -3920);
  // The third copy also clears the mistakes, so the next answer is asked afresh.
  EXPECT_EQ(w.mistakeCount(), 0);
  wait(6);
  answer(u"apple");
  EXPECT_EQ(w.questionNo(), 2);
  // The time runs from when the question was shown, across both mistakes and all copies: 4 + 4 + 3
  // × 4 + 6 = 26.
  EXPECT_EQ(w.questionField(1, field::Time_New), toolkit::fromUtf8(std::to_string(now - shown)));
}

TEST_F(DrillTest, F4PassesAQuestionOverWithNoNewTime) {
  writeWords({{u"cat", u"猫"}, {u"dog", u"犬"}, {u"owl", u"ふくろう"}});
  toCourseMenu();
  auto& w = startCourse(key::F2);
  answerIn(3);
  // Two wrong answers to dog start the copy drill.
  answer(u"dgo");
  answer(u"god");  // the copy drill has begun
  // F4 passes dog over, and ends the drill and its mistakes with it.
  program.pressKey(key::F4);
  EXPECT_EQ(w.questionNo(), 3);
  EXPECT_EQ(w.mistakeCount(), 0);
  EXPECT_EQ(c("Fram_sample_01").top, -3920);
  answerIn(5);
  ASSERT_EQ(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
  // The passed question keeps 9999, shows nothing on the board, and scores "0".
  EXPECT_EQ(w.questionField(2, field::Time_New), u"9999");
  EXPECT_EQ(c("Lab_Risult_Time_New", 2).text, u"");
  EXPECT_EQ(c("Lab_Risult_Time_Comment", 2).text, u"");
  EXPECT_EQ(w.questionField(2, field::Status), u"0");
  EXPECT_EQ(c("Lab_Risult_Time_New", 1).text, u"◎ 3 秒");
  // A later start of course 3 moves the times to Time_old and puts cat first.
  program.pressKey(key::F3);
  EXPECT_EQ(w.questionField(1, field::Time_old), u"3");
  EXPECT_EQ(w.questionField(2, field::Time_old), u"9999");
  EXPECT_EQ(w.currentQuestion(field::English), u"cat");
}

TEST_F(DrillTest, TheAnswerTimeIsWholeSecondsOfTheDayAndFiveForEveryHint) {
  writeWords(numberedWords(9));
  toCourseMenu();
  auto& w = startCourse(key::F5);
  struct Case {
    const char16_t* shown;
    const char16_t* answered;
    int hints;
    long seconds;
  };
  // The time is the answer's second of the day minus the shown one, plus 5 for each hint. With no
  // date, crossing midnight gives 5 − 86390 = −86385.
  const Case cases[] = {
      {u"9:59:58", u"10:00:03", 0, 5},
      {u"9:59:58", u"10:00:03", 2, 15},
      {u"12:00:00", u"12:00:00", 7, 35},
      {u"23:59:50", u"0:00:05", 0, 5 - (23 * 3600 + 59 * 60 + 50)},  // no date: negative
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(toolkit::toUtf8(k.shown));
    clock.set(k.shown);
    // Each case passes one question and stamps the next one, so nine words cover four passes and
    // four answers.
    program.pressKey(key::F4);  // the next question, stamped now
    const auto record = w.questionNo();
    for (int h = 0; h < k.hints; ++h) program.pressKey(key::F6);
    clock.set(k.answered);
    answer(w.currentQuestion(field::English));
    EXPECT_EQ(w.questionField(record, field::Time_New), toolkit::fromUtf8(std::to_string(k.seconds)));
  }
}

TEST_F(DrillTest, F6StrikesTheAnswerThroughAndTakesTheLinesAwayStepByStep) {
  writeWords({{u"apple", u"りんご"}, {u"pear", u"梨"}});
  toCourseMenu();
  auto& w = startCourse(key::F2);
  struct Line {
    float y;
    int width;
    bool operator==(const Line&) const = default;
  };
  struct Step {
    std::array<Line, 3> lines;  // Line1, Line2, Line3
    float noteTop;
  };
  const Step steps[] = {
      {{{{500, 4}, {450, 1}, {550, 1}}}, 5250}, {{{{500, 4}, {450, 1}, {-550, 1}}}, 5250},
      {{{{500, 4}, {-550, 1}, {-550, 1}}}, 5250}, {{{{500, 2}, {-550, 1}, {-550, 1}}}, 5250},
      {{{{500, 1}, {-550, 1}, {-550, 1}}}, 5250}, {{{{-550, 1}, {-550, 1}, {-550, 1}}}, -5000},
      {{{{-550, 1}, {-550, 1}, {-550, 1}}}, -5000},
  };
  // Counts F6 presses: each one is one hint, at 5 seconds each.
  int press = 0;
  for (const Step& step : steps) {
    ++press;
    SCOPED_TRACE(press);
    program.pressKey(key::F6);
    EXPECT_EQ(w.hintCount(), press);
    EXPECT_EQ(w.penaltySeconds(), toolkit::fromUtf8(std::to_string(5 * press)));
    std::array<Line, 3> lines;
    for (int n = 0; n < 3; ++n) {
      const auto& line = c("Line" + std::to_string(n + 1));
      // 99999 stands in for a sloped line, so any line that is not level fails the comparison.
      lines[static_cast<std::size_t>(n)] = {line.y1 == line.y2 ? line.y1 : 99999, line.borderWidth};
      EXPECT_EQ(line.x1, 100);
      EXPECT_EQ(line.x2, 6300);
    }
    EXPECT_EQ(lines, step.lines);
    EXPECT_EQ(c("Fram_F6_HINT_ADD").top, step.noteTop);
    EXPECT_EQ(c("Fram_F6_HINT").top, 6050);
    EXPECT_EQ(c("Lab_F6_HINT").text, u"apple");
  }
  // Hidden again, and free of charge, at the next question.
  answer(u"apple");
  EXPECT_EQ(c("Fram_F6_HINT").top, -2000);
  EXPECT_EQ(c("Fram_F6_HINT_ADD").top, -4000);
  EXPECT_EQ(w.hintCount(), 0);
  EXPECT_EQ(w.penaltySeconds(), u"0");
  // The note to press F6 again goes with the first Enter that brings an answer.
  program.pressKey(key::F6);
  ASSERT_EQ(c("Fram_F6_HINT_ADD").top, 5250);
  // Enter with nothing or one blank leaves the note to press F6 again. The first real answer, even
  // a wrong one, takes it away.
  for (const Text typed : {u"", u" "}) {
    answer(typed);
    EXPECT_EQ(c("Fram_F6_HINT_ADD").top, 5250);
  }
  answer(u"pea");
  EXPECT_EQ(c("Fram_F6_HINT_ADD").top, -5100);
}

TEST_F(DrillTest, TheEnterPromptShowsUntilTheThirdEnterOfTheRun) {
  writeWords(numberedWords(5));
  toCourseMenu();
  auto& w = startCourse(key::F2);
  const auto& prompt = c("Lab_Pic_Start1_MENU_COM");
  // Each Enter after typing hides the prompt. Typing again brings it back only until three Enters
  // have been made.
  for (int enter = 1; enter <= 3; ++enter) {
    SCOPED_TRACE(enter);
    program.typeText(u"x");
    EXPECT_EQ(prompt.top, 6870);
    EXPECT_EQ(prompt.left, 800);
    EXPECT_EQ(prompt.width, 6000);
    EXPECT_EQ(prompt.text, kPrompt);
    program.pressKey(key::Enter);
    EXPECT_EQ(prompt.top, -6870);
  }
  program.typeText(u"x");
  EXPECT_EQ(prompt.top, -6870);
  EXPECT_EQ(w.enterCount(), 3);
}

// --- Faults mended ---

TEST_F(DrillTest, WhenTheWordsReadAgainGiveNoneTheWordListTakesOverAtOnce) {
  writeWords({{u"cat", u"猫"}});
  toCourseMenu();
  startCourse(key::F2);
  for (int block = 1; block <= 3; ++block) {
    answerIn(2);
    ASSERT_EQ(training().screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    if (block < 3) program.pressKey(key::Space);
  }
  ASSERT_EQ(training().questionField(1, field::Status), u"555");
  // The reread after three passed blocks finds no usable word.
  writeWords({{u"zzz", u""}});  // the file now holds no word with a meaning
  // The window unloads and hands over to the word list, and the program keeps running.
  EXPECT_NO_THROW(program.pressKey(key::Space));
  EXPECT_FALSE(training().isLoaded());
  ASSERT_NE(program.activeForm(), nullptr);
  EXPECT_EQ(program.activeForm()->name(), windows::WORD_LIST);
  EXPECT_FALSE(program.ended());
}

TEST_F(DrillTest, EnterAndHintCountsStopAtTheTopOfTheirRange) {
  writeWords(numberedWords(2));
  toCourseMenu();
  auto& w = startCourse(key::F2);
  // 32770 presses go past 32767, so each count has to stop at that value.
  constexpr int presses = 32770;
  for (int i = 0; i < presses; ++i) program.pressKey(key::Enter);  // nothing typed
  EXPECT_EQ(w.enterCount(), 32767);
  program.typeText(u"x");
  EXPECT_EQ(c("Lab_Pic_Start1_MENU_COM").top, -6870);  // the prompt stays away
  for (int i = 0; i < presses; ++i) program.pressKey(key::F6);
  EXPECT_EQ(w.hintCount(), 32767);
  // The penalty keeps growing with every press: 5 × 32770 = 163850, even though the count stopped.
  EXPECT_EQ(w.penaltySeconds(), toolkit::fromUtf8(std::to_string(5 * presses)));
  EXPECT_EQ(c("Line1").y1, -550);  // no step starts over
  EXPECT_EQ(c("Fram_F6_HINT_ADD").top, -5000);
}

}  // namespace
}  // namespace training_test
