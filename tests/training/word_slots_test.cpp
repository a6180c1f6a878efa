/*
 * Checks how the training window fills its numbered word slots from the word file, and what it
 * does when no slot can be filled. Each test writes a file through the fixture helpers, opens the
 * training window and reads slots back through wordSlot(k, field). A slot holds seven fields, and
 * a free slot has END_MARK in field 1. When nothing usable is read, the word list window takes
 * over, so the later tests drive the lookup and word list windows by key and click.
 */
#include "dictionary/search_chain.h"
#include "lookup/lookup_window.h"
#include "training_fixture.h"

namespace training_test {
namespace {

using training::WORD_TRAINING_TEST;
namespace key = toolkit::key;

class WordSlotsTest : public TrainingFixture {
 protected:
  // The English of the used slots, up to the first free one.
  std::vector<Text> slotEnglish() {
    std::vector<Text> out;
    auto& w = training();
    // The loop stops at the first slot whose field 1 is END_MARK; slot 69 is always free (see the
    // check in the case loop), so at most 68 names are gathered.
    for (std::int16_t k = 1; w.wordSlot(k, 1) != lookup::END_MARK; ++k) out.push_back(w.wordSlot(k, 3));
    return out;
  }
};

TEST_F(WordSlotsTest, OneUsableRecordReplacesTheSampleWord) {
  writeWords({{u"apple", u"りんご"}});
  auto& w = openTraining();
  ASSERT_TRUE(w.isLoaded());
  EXPECT_EQ(w.usableWordFound(), 1);
  EXPECT_EQ(w.wordFieldCount(), 7);
  // slotNo points one past the last filled slot, so one record gives 2.
  EXPECT_EQ(w.slotNo(), 2);
  const std::vector<Text> fields = {u"りんご", u"", u"apple", u"", u"", u"", u""};
  // The record's meaning lands in field 1 and its English in field 3; the other five fields stay
  // empty.
  for (std::int16_t i = 1; i <= 7; ++i) EXPECT_EQ(w.wordArray(i), fields[static_cast<std::size_t>(i - 1)]) << i;
  EXPECT_EQ(w.wordArray(8), u"");
  // Slot 2 stays free, whatever English it holds.
  EXPECT_EQ(w.wordSlot(2, 1), lookup::END_MARK);
  EXPECT_EQ(w.wordSlot(2, 3), u"printing press");
  // Field 0 of a slot holds the slot's own number as text.
  EXPECT_EQ(w.wordSlot(69, 0), u"69");
}

TEST_F(WordSlotsTest, SlotsTakeTheUsableRecordsInFileOrder) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Text> english;
  };
  // The meaning is 36 '長', four full-width spaces and "続き"; the checks at the end show the spaces
  // are dropped, field 1 gets the 36 characters and field 2 gets "続き".
  const Text long41 = Text(36, u'長') + u"　　　　" + u"続き";
  std::vector<Text> first68;
  for (const Word& w : numberedWords(68)) first68.push_back(w.word);
  std::vector<Word> seventy = numberedWords(70);
  // The meaningless record at index 10 makes 71 records, but since it leaves no gap the first 68
  // numbered words still fill every slot.
  seventy.insert(seventy.begin() + 10, Word{u"nomeaning", u""});
  const std::vector<Case> cases = {
      {"a word without a meaning leaves no gap",
       fileOf({{u"a", u"あ"}, {u"b", u""}, {u"c", u"し"}}), {u"a", u"c"}},
      {"a word 9999 ends the reading",
       fileOf({{u"a", u"あ"}, {u"9999", u"数"}, {u"c", u"し"}}), {u"a"}},
      {"a file cut inside a record keeps the records before",
       fileOf({{u"a", u"あ"}}, false) + "c\r\n\"x\"\r\n", {u"a"}},
      {"a file without its end mark keeps every whole record",
       fileOf({{u"a", u"あ"}, {u"c", u"し"}}, false), {u"a", u"c"}},
      {"68 words fill slots 1 to 68", fileOf(numberedWords(68)), first68},
      {"of 70 words the first 68 are drilled", fileOf(seventy), first68},
  };
  program.show("PLACEHOLDER");
  for (const Case& c : cases) {
    writeFile(c.bytes);
    auto& w = openTraining();
    ASSERT_TRUE(w.isLoaded()) << c.name;
    EXPECT_EQ(slotEnglish(), c.english) << c.name;
    // Each filled slot counts seven fields, so two slots give 14.
    EXPECT_EQ(w.wordFieldCount(), 7 * static_cast<int>(c.english.size())) << c.name;
    EXPECT_EQ(w.slotNo(), static_cast<int>(c.english.size()) + 1) << c.name;
    EXPECT_EQ(w.wordSlot(69, 1), lookup::END_MARK) << c.name;
    // Unloading the window lets the next openTraining read the next case's file.
    program.unload(w);
  }
  // None of the cases, including the cut files, may raise a message.
  EXPECT_TRUE(program.messages().empty());

  // The two meaning lines of a record become the slot's first two fields.
  writeWords({{u"long", long41}, {u"short", u"短い"}});
  auto& w = openTraining();
  EXPECT_EQ(w.wordSlot(1, 1), Text(36, u'長'));
  EXPECT_EQ(w.wordSlot(1, 2), u"続き");
  EXPECT_EQ(w.wordSlot(2, 1), u"短い");
  EXPECT_EQ(w.wordSlot(2, 2), u"");
}

TEST_F(WordSlotsTest, WithoutAUsableWordTheWordListWindowTakesOver) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    std::vector<Text> listed;
    bool folder = false;
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt, {}},
      {"a folder in the file's place", std::nullopt, {}, true},
      {"only the end mark", fileOf({}), {}},
      {"no word has a meaning", fileOf({{u"zzz", u""}, {u"yyy", u""}}),
       {u"zzz", u"", u"", u"yyy", u"", u""}},
      // The typed word's commas make it read as word x, meaning y and a first meaning line
      // 9999, which marks its slot free.
      {"the words read fill no slot", fileOf({{u"x,y,9999", u""}}),
       {u"x", u"9999", u"", u"", u"9999", u"9999"}},
  };
  program.show("PLACEHOLDER");
  for (const Case& c : cases) {
    // Removing first clears the file or empty folder left by the previous case.
    fs::remove(path);
    if (c.bytes) writeFile(*c.bytes);
    // A folder at the file's path cannot be read as a word file, so the outcome matches the case
    // with no file.
    if (c.folder) fs::create_directory(path);
    program.show(windows::TRAINING);
    auto& w = training();
    EXPECT_FALSE(w.isLoaded()) << c.name;
    EXPECT_EQ(w.usableWordFound(), 0) << c.name;
    ASSERT_NE(program.activeForm(), nullptr) << c.name;
    EXPECT_EQ(program.activeForm()->name(), windows::WORD_LIST) << c.name;
    // The file was closed and read again by the word list window.
    EXPECT_EQ(program.activeForm()->control("List1").items, c.listed) << c.name;
    EXPECT_TRUE(program.messages().empty()) << c.name;
    program.unload(*program.activeForm());
  }
}

TEST_F(WordSlotsTest, F2InTheWordListThenFindsNothingAgainAndTheProgramEnds) {
  writeWords({{u"zzz", u""}});
  program.show(windows::TRAINING);
  ASSERT_EQ(program.activeForm()->name(), windows::WORD_LIST);
  // With still no usable word, F2 ends the program instead of opening training.
  program.pressKey(key::F2);
  EXPECT_TRUE(program.ended());
}

TEST_F(WordSlotsTest, AWordWhoseCommasEmptyTheSlotsLeadsToTheWordList) {
  // A chain with one empty block finds no meaning, so the typed word is stored with an empty
  // meaning.
  static const dictionary::Block none{1, {}};
  static const dictionary::Block* blocks[] = {&none};
  static const dictionary::SearchChain chain(blocks);
  program.registerForm(windows::LOOKUP, [this](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, path, chain);
  });
  program.show(windows::LOOKUP);
  program.typeText(u"x,y,9999");
  program.pressKey(key::Enter);
  program.click("But_START");
  program.pressKey(key::F2);
  ASSERT_EQ(program.activeForm()->name(), windows::WORD_LIST);
  // F1 in the word list does not end the program.
  program.pressKey(key::F1);
  EXPECT_FALSE(program.ended());
  EXPECT_TRUE(program.messages().empty());
}

TEST_F(WordSlotsTest, F2AfterASearchOpensTheTrainingWindowOnThePreview) {
  static const dictionary::Entry entries[] = {{u"apple", u"りんご"}, {u"pear", u"なし"}};
  static const dictionary::Block block{1, entries};
  static const dictionary::Block* blocks[] = {&block};
  static const dictionary::SearchChain chain(blocks);
  program.registerForm(windows::LOOKUP, [this](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, path, chain);
  });
  program.show(windows::LOOKUP);
  // "unknown" has no entry, so only apple and pear reach the preview, and the third label stays
  // empty.
  for (toolkit::TextView word : {u"apple", u"unknown", u"pear"}) {
    program.typeText(word);
    program.pressKey(key::Enter);
  }
  program.click("But_START");
  program.pressKey(key::F2);

  ASSERT_EQ(program.activeForm(), &training());
  // Opening training unloads the lookup window.
  EXPECT_FALSE(program.form(windows::LOOKUP).isLoaded());
  auto& w = training();
  EXPECT_EQ(w.screenState(), WORD_TRAINING_TEST::PREVIEW);
  EXPECT_EQ(w.control("Lab_Risult_English", 1).text, u"apple");
  EXPECT_EQ(w.control("Lab_Risult_English", 2).text, u"pear");
  EXPECT_EQ(w.control("Lab_Risult_English", 3).text, u"");
}

}  // namespace
}  // namespace training_test
