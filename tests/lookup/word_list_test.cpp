/*
 * Tests the word list file and its window. wordRecordLines turns a word and its meaning into the
 * four lines of one record. The word list window reads the file that a search in the lookup window
 * writes, and these tests check that it stops at the end mark or at a cut, and reads nothing from
 * a folder or FIFO. Each window test writes the file first, either by a real search in
 * searchAndClose or as raw bytes with writeFile, then shows the window and inspects its List1
 * items.
 */
#include <sys/stat.h>

#include <vector>

#include "lookup/word_list_file.h"
#include "lookup_fixture.h"
#include "toolkit/cp932.h"
#include "toolkit/text_file.h"

namespace lookup_test {
namespace {

using lookup::END_MARK;
using toolkit::Text;
namespace key = toolkit::key;

TEST(WordRecordLines, MeaningSplitsAt36And41To90) {
  struct Case {
    std::size_t length;
    Text line3, line4;
  };
  const Text m = meaningOf(112);
  for (const Case& c : {Case{0, u"\"\"", u""}, Case{36, u"\"" + m.substr(0, 36) + u"\"", u""},
                        Case{37, u"\"" + m.substr(0, 36) + u"\"", u"\"\""},
                        Case{40, u"\"" + m.substr(0, 36) + u"\"", u"\"\""},
                        Case{41, u"\"" + m.substr(0, 36) + u"\"", u"\"" + m.substr(40, 1) + u"\""},
                        Case{90, u"\"" + m.substr(0, 36) + u"\"", u"\"" + m.substr(40, 50) + u"\""},
                        Case{112, u"\"" + m.substr(0, 36) + u"\"", u"\"" + m.substr(40, 50) + u"\""}}) {
    const auto lines = lookup::wordRecordLines(u"word", m.substr(0, c.length));
    EXPECT_EQ(lines[0], u"word");
    EXPECT_EQ(lines[1], u"\"" + m.substr(0, c.length) + u"\"") << c.length;
    EXPECT_EQ(lines[2], c.line3) << c.length;
    EXPECT_EQ(lines[3], c.line4) << c.length;
  }
}

TEST(WordRecordLines, WorkedExampleOfA44CharacterMeaning) {
  const Text first = Text(32, u'意'), spaces = Text(8, u'　'), second = u"第二部分";
  const auto lines = lookup::wordRecordLines(u"abandon", first + spaces + second);
  EXPECT_EQ(lines[2], u"\"" + first + Text(4, u'　') + u"\"");
  EXPECT_EQ(lines[3], u"\"" + second + u"\"");
}

class WordListWindowTest : public LookupFixture {
 protected:
  // Showing the window is what makes it read the file, so each call reads the file's current
  // contents.
  lookup::WORD_MEAN_02& openWordList() {
    program.show(windows::WORD_LIST);
    return program.formAs<lookup::WORD_MEAN_02>(windows::WORD_LIST);
  }
  // Writes the file the way the lookup window does after a search of these words.
  void searchAndClose(std::initializer_list<std::u16string_view> words) {
    openLookup();
    for (auto w : words) enter(w);
    program.click("But_START");
    ASSERT_FALSE(program.messages().size());
  }
};

TEST_F(WordListWindowTest, ShowsThreeLinesPerWordAsTheFileHoldsThem) {
  searchAndClose({u"apple", u"ninety", u" padded ", u"nothing"});
  auto& w = openWordList();
  const Text m90 = meaningOf(90);
  EXPECT_EQ(w.control("List1").items,
            (std::vector<Text>{u"apple", u"りんご，リンゴ", u"", u"ninety", m90.substr(0, 36),
                               m90.substr(40), u"padded", u"", u"", u"nothing", u"", u""}));
  EXPECT_EQ(w.focused(), &w.control("List1"));
  const float h = w.control("List1").height;
  // The help and end buttons sit at fixed offsets below the list, whatever height it has.
  EXPECT_EQ(w.control("ComHelp").top, h + 380);
  EXPECT_EQ(w.control("ComF8").top, h + 900);
  EXPECT_EQ(w.control("ComF8").left, 6700);
  EXPECT_EQ(w.control("LabMaker").top, 5000);
  EXPECT_EQ(w.control("LabMaker").text, lookup::CREDIT_LINE);
}

// A record whose word is the end mark stops the reading, so "b" after it is never shown. A record
// that is cut short is dropped whole, leaving only the records before it.
TEST_F(WordListWindowTest, ReadingStopsAtTheEndMarkOrWhereTheFileIsCut) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Text> lines;
  };
  const std::vector<Case> cases = {
      {"no file", "", {}},
      {"only end marks", "9999\r\n9999\r\n9999\r\n9999\r\n", {}},
      {"a word 9999 ends the list", "a\r\n\"x\"\r\n\"x\"\r\n\r\n9999\r\n\"\"\r\n\"\"\r\n\r\nb\r\n", {u"a", u"x", u""}},
      {"cut inside a record", "a\r\n\"x\"\r\n\"x\"\r\n\r\nb\r\n\"y\"\r\n", {u"a", u"x", u""}},
      {"cut before the end mark", "a\r\n\"x\"\r\n\"x\"\r\n\r\n", {u"a", u"x", u""}},
  };
  openLookup();  // keeps the program running while the word list window comes and goes
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    // The "no file" case keeps the file absent, because it was removed just above.
    if (std::string(c.name) != "no file") writeFile(c.bytes);
    auto& w = openWordList();
    EXPECT_EQ(w.control("List1").items, c.lines) << c.name;
    program.unload(w);
  }
}

// For every prefix of a real file, the reader returns a leading run of the full file's records,
// each with all of its values equal. It never returns a record made from a partial one.
TEST_F(WordListWindowTest, EveryCutOfARealFileReadsAsItsWholeRecordsOnly) {
  searchAndClose({u"apple", u"ninety", u"long", u"short", u"fortyone", u"nothing", u" padded ",
                  u"Apple", u"forty", u"comma"});
  const std::string whole = fileBytes();
  // Reads records until the reader returns nothing or the word equals END_MARK, exactly as the
  // window does.
  const auto recordsOf = [this](const std::string& bytes) {
    writeFile(bytes);
    toolkit::TextFileReader file(path);
    std::vector<lookup::WordRecordValues> records;
    while (auto r = lookup::readWordRecord(file)) {
      if (r->word == END_MARK) break;
      records.push_back(std::move(*r));
    }
    return records;
  };
  const auto all = recordsOf(whole);
  ASSERT_EQ(all.size(), 10u);
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const auto read = recordsOf(whole.substr(0, cut));
    ASSERT_LE(read.size(), all.size()) << cut;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].word, all[i].word) << "cut at byte " << cut << ", record " << i + 1;
      EXPECT_EQ(read[i].meaning, all[i].meaning) << "cut at byte " << cut << ", record " << i + 1;
      EXPECT_EQ(read[i].meaning1, all[i].meaning1) << "cut at byte " << cut << ", record " << i + 1;
      EXPECT_EQ(read[i].meaning2, all[i].meaning2) << "cut at byte " << cut << ", record " << i + 1;
    }
  }
}

// Both a directory and a FIFO give an empty list, and neither ends the program or blocks it.
TEST_F(WordListWindowTest, AFolderOrAFifoInPlaceOfTheFileReadsAsNoWord) {
  openLookup();
  fs::create_directory(path);
  auto& w = openWordList();
  EXPECT_TRUE(w.control("List1").items.empty());
  program.unload(w);
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  openWordList();
  EXPECT_TRUE(w.control("List1").items.empty());
  EXPECT_FALSE(program.ended());
}

TEST_F(WordListWindowTest, ASecondShowReadsTheFileAfresh) {
  searchAndClose({u"apple"});
  auto& w = openWordList();
  // The lookup window is unloaded, and the form registered as "OTHER" then keeps the program
  // alive. The word list can therefore be closed and shown again.
  program.unload(program.form(windows::LOOKUP));
  program.registerForm("OTHER", [this](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_02>(p, path);
  });
  program.show("OTHER");
  program.unload(w);
  openWordList();
  // Three items, one record for apple, show that the second show read the file again.
  EXPECT_EQ(w.control("List1").items.size(), 3u);
}

TEST_F(WordListWindowTest, OnlyF8AndTheEndButtonAct) {
  searchAndClose({u"apple"});
  auto& w = openWordList();
  // None of these keys may change the list or end the program.
  for (auto k : {key::F1, key::F2, key::F3, key::F4, key::F5, key::F6, key::F7, key::Enter}) {
    program.pressKey(k);
  }
  program.pressKey(key::Down);  // the list has the focus and moves its selection
  EXPECT_EQ(w.control("List1").listIndex, 0);
  program.click("ComTest01");  // no training window in this program: nothing happens
  ASSERT_FALSE(program.ended());
  program.click("ComF8");
  EXPECT_TRUE(program.ended());
}

// The comma splits the typed word into separate values, so the values after it shift. The record
// for "apple" still reads whole, and "one" appears at index 3 as the next word.
TEST_F(WordListWindowTest, ACommaInATypedWordShiftsTheValuesButLosesNoRecordBeforeIt) {
  searchAndClose({u"apple", u"one,two", u"short"});
  auto& w = openWordList();
  const auto& items = w.control("List1").items;
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0], u"apple");
  EXPECT_EQ(items[3], u"one");
}

}  // namespace
}  // namespace lookup_test
