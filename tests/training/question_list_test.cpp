/*
 * Checks how the training window builds its question list from the word-list file. Each build,
 * whether at load or by Reorder_Questions, advances a build count that picks the order. The tests
 * read the resulting English fields record by record, together with the fresh time and status
 * fields each build leaves.
 */
#include "training_fixture.h"

namespace training_test {
namespace {

namespace field = training::field;

class QuestionListTest : public TrainingFixture {
 protected:
  // The list as word numbers: w3 w1 ... gives {3, 1, ...}.
  std::vector<int> order() {
    std::vector<int> out;
    // Drops the leading "w" and parses the rest, so "w12" gives 12.
    for (const Text& english : questionOrder()) out.push_back(std::stoi(toolkit::toUtf8(english.substr(1))));
    return out;
  }
};

TEST_F(QuestionListTest, SevenWordsFollowTheBuildSequence) {
  writeWords(numberedWords(7));
  auto& w = openTraining();
  // Build 1 keeps the file order, even counts reverse the previous list, and odd counts from 3
  // deal it anew. With seven words, the dealt list takes positions 3, 6, 2, 5, 1, 4, 7 of the old
  // one. After count 6 the count returns to 3, so builds 7 and 8 repeat the third and fourth
  // steps.
  const std::vector<std::pair<int, std::vector<int>>> builds = {
      {1, {1, 2, 3, 4, 5, 6, 7}}, {2, {7, 6, 5, 4, 3, 2, 1}}, {3, {5, 2, 6, 3, 7, 4, 1}},
      {4, {1, 4, 7, 3, 6, 2, 5}}, {5, {7, 2, 4, 6, 1, 3, 5}}, {6, {5, 3, 1, 6, 4, 2, 7}},
      {3, {1, 2, 3, 4, 5, 6, 7}}, {4, {7, 6, 5, 4, 3, 2, 1}},
  };
  for (std::size_t b = 0; b < builds.size(); ++b) {
    if (b > 0) w.Reorder_Questions();
    EXPECT_EQ(w.listBuildCount(), builds[b].first) << "build " << b + 1;
    EXPECT_EQ(order(), builds[b].second) << "build " << b + 1;
    EXPECT_EQ(w.questionCount(), 7);
    // Every build resets the current question to 0.
    EXPECT_EQ(w.questionNo(), 0);
  }
}

TEST_F(QuestionListTest, ALoadRebuildsTheBaseOrderAndContinuesTheSequence) {
  writeWords(numberedWords(7));
  auto& w = openTraining();
  w.Reorder_Questions();
  w.Reorder_Questions();
  ASSERT_EQ(order(), (std::vector<int>{5, 2, 6, 3, 7, 4, 1}));
  reload();  // build 4, a reverse of the file order read again
  EXPECT_EQ(order(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
  w.Reorder_Questions();
  EXPECT_EQ(order(), (std::vector<int>{5, 2, 6, 3, 7, 4, 1}));
  reload();  // build 6: again the reverse of the file order
  w.Reorder_Questions();  // build 7: the interleave deals the last reverse
  // The count carried over both reloads: 3, 4, 5, 6, then back to 3. Dealing the reversed file
  // order then gives the same list as build 3.
  EXPECT_EQ(w.listBuildCount(), 3);
  EXPECT_EQ(order(), (std::vector<int>{5, 2, 6, 3, 7, 4, 1}));
}

TEST_F(QuestionListTest, FewWordsAlternateOrStay) {
  // One word never moves. Two and three words only alternate between file order and its reverse,
  // even on the dealing builds.
  const std::vector<std::vector<std::vector<int>>> sequences = {
      {{1}, {1}, {1}, {1}, {1}},
      {{1, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}},
      {{1, 2, 3}, {3, 2, 1}, {1, 2, 3}, {3, 2, 1}, {1, 2, 3}},
  };
  // The placeholder keeps the program running while each training window is unloaded.
  program.show("PLACEHOLDER");
  for (std::size_t n = 1; n <= sequences.size(); ++n) {
    // A window of its own per list, so that each starts with the first build of a run.
    const std::string name = "TRAINING_" + std::to_string(n);
    program.registerForm(name, [this](toolkit::Program& p) {
      return std::make_unique<training::WORD_TRAINING_TEST>(p, path);
    });
    writeWords(numberedWords(static_cast<int>(n)));
    program.show(name);
    auto& w = program.formAs<training::WORD_TRAINING_TEST>(name);
    for (std::size_t b = 0; b < sequences[n - 1].size(); ++b) {
      if (b > 0) w.Reorder_Questions();
      std::vector<int> got;
      for (std::int16_t r = 1; r <= w.questionCount(); ++r) {
        got.push_back(std::stoi(toolkit::toUtf8(w.questionField(r, field::English).substr(1))));
      }
      EXPECT_EQ(got, sequences[n - 1][b]) << n << " words, build " << b + 1;
    }
    program.unload(w);
  }
}

TEST_F(QuestionListTest, EveryBuildGivesEmptyHistoriesWithThePresetsOfTheChosenCourse) {
  writeWords(numberedWords(3));
  auto& w = openTraining();
  struct Case {
    std::int16_t course;
    Text oldest, old;
  };
  // The first build at load has no course yet.
  const std::vector<Case> cases = {{0, u"9999", u"9999"}, {2, u"9999", u"9999"},
                                   {5, u"9999", u"9999"}, {6, u"9999", u"8000"},
                                   {7, u"8000", u"8000"}, {3, u"9999", u"9999"}};
  // The presets follow the course: course 6 puts 8000 into the old time, course 7 into both older
  // times, and the other courses leave 9999. The new time is 9999 in every case.
  for (const Case& c : cases) {
    if (c.course != 0) {
      w.setCourseNo(c.course);
      w.Reorder_Questions();
    }
    ASSERT_EQ(w.questionCount(), 3);
    for (std::int16_t r = 1; r <= 3; ++r) {
      EXPECT_EQ(w.questionField(r, field::Meaning_2), u"") << c.course;
      // The preview at load has scored the rows it showed.
      EXPECT_EQ(w.questionField(r, field::Status), c.course == 0 ? u"0" : u"") << c.course;
      EXPECT_EQ(w.questionField(r, field::Time_oldest), c.oldest) << c.course << " record " << r;
      EXPECT_EQ(w.questionField(r, field::Time_old), c.old) << c.course << " record " << r;
      EXPECT_EQ(w.questionField(r, field::Time_New), u"9999") << c.course << " record " << r;
    }
  }
}

TEST_F(QuestionListTest, ABuildBringsBackEveryWordWithFreshFields) {
  writeWords(numberedWords(4));
  auto& w = openTraining();
  w.questionField(2, field::Status) = u"555";
  w.questionField(2, field::Time_New) = u"3";
  w.Reorder_Questions();
  EXPECT_EQ(order(), (std::vector<int>{4, 3, 2, 1}));
  // After the reverse, record 3 holds w2, and the status and new time written to it above are
  // gone. Record 2 holds w3 with its own meaning.
  EXPECT_EQ(w.questionField(3, field::Status), u"");
  EXPECT_EQ(w.questionField(3, field::Time_New), u"9999");
  EXPECT_EQ(w.questionField(2, field::Meaning_1), u"意味3");
}

}  // namespace
}  // namespace training_test
