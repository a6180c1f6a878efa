/*
 * Drives the lookup window through the program's simulated keys and clicks. It checks the opening
 * layout and how Enter stores typed words. It checks the search run that fills the result list,
 * the result text and the word-list file, and the keys of result mode. It covers the 3000-word
 * limit, and saving that fails without harm on a bad folder, a FIFO, a device node or characters
 * outside the code page.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <vector>

#include "lookup/word_list_file.h"
#include "lookup_fixture.h"
#include "toolkit/cp932.h"

namespace lookup_test {
namespace {

using toolkit::Text;
namespace key = toolkit::key;

class LookupWindowTest : public LookupFixture {};

// Turns a list of controls into their names, so a stacking order compares as one readable list.
std::vector<std::string> names(const std::vector<toolkit::Control*>& controls) {
  std::vector<std::string> out;
  for (const auto* c : controls) out.push_back(c->name);
  return out;
}

TEST_F(LookupWindowTest, OpensInInputModeWithEverythingElseOutOfSight) {
  auto& w = openLookup();
  EXPECT_EQ(w.left, 200);
  EXPECT_EQ(w.top, 50);
  EXPECT_EQ(w.width, 11500);
  EXPECT_EQ(w.height, 8400);
  EXPECT_TRUE(w.keyPreview);
  EXPECT_EQ(w.focused(), &w.control("Text1"));
  EXPECT_EQ(w.control("Text1").text, u"");
  for (const char* hidden : {"Tex_KETSUKA", "List1", "ComHelp", "ComTest01", "ComTest02", "ComF4",
                             "ComF5", "ComF6", "ComF7", "ComF8"}) {
    // In input mode every control except the input box and the start button sits at top -6000, out
    // of sight.
    EXPECT_EQ(w.control(hidden).top, -6000) << hidden;
  }
  EXPECT_EQ(w.control("List1").left, 3495);  // only moved up, not resized
  const auto& maker = w.control("LabMaker");
  EXPECT_EQ(maker.top, 4340);
  EXPECT_EQ(maker.left, 3000);
  EXPECT_EQ(maker.width, 6050);
  EXPECT_EQ(maker.text, lookup::CREDIT_LINE);
  EXPECT_EQ(names(w.stackedChildren("")),
            (std::vector<std::string>{"ComF5", "ComF8", "ComF7", "ComF6", "ComF4", "ComTest02",
                                      "ComTest01", "ComHelp", "List1", "Tex_KETSUKA", "Text1",
                                      "But_START"}));
}

TEST_F(LookupWindowTest, EnterStoresTheTypedTextExactly) {
  auto& w = openLookup();
  // Enter on an empty box stores nothing. A lone blank, or a trailing blank after a word, is
  // stored as typed, and the box is cleared after each stored word.
  program.pressKey(key::Enter);  // empty box: nothing
  enter(u" ");
  enter(u"Apple ");
  program.pressKey(key::F2);  // input mode: F2 and F8 do nothing
  program.pressKey(key::F8);
  ASSERT_FALSE(program.ended());
  ASSERT_EQ(w.searchCount(), 2);
  EXPECT_EQ(w.searchWord(1), u" ");
  EXPECT_EQ(w.searchWord(2), u"Apple ");
  EXPECT_EQ(w.control("Text1").text, u"");
}

TEST_F(LookupWindowTest, EnterTakesTheInputBoxWhicheverControlHasTheFocus) {
  auto& w = openLookup();
  program.typeText(u"apple");
  program.tab();
  // One Tab moves the focus to the result box, yet Enter still stores the input box's text.
  ASSERT_EQ(w.focused(), &w.control("Tex_KETSUKA"));
  program.pressKey(key::Enter);
  EXPECT_EQ(w.searchCount(), 1);
}

TEST_F(LookupWindowTest, SearchRunListsEveryWordAndLaysOutTheResultScreen) {
  auto& w = openLookup();
  // nothing has no entry and gets an empty meaning line. Each apple gets the later meaning of its
  // block, and Apple differs by case and keeps its own meaning.
  for (auto word : {u"forty", u"fortyone", u"nothing", u"apple", u"Apple", u"apple"}) enter(word);
  program.click("But_START");

  const Text m40 = meaningOf(40), m41 = meaningOf(41);
  EXPECT_EQ(w.control("List1").items,
            (std::vector<Text>{u"forty", m40, u"fortyone", m41.substr(0, 39), m41.substr(39),
                               u"nothing", u"", u"apple", u"りんご，リンゴ", u"Apple",
                               u"アップル社", u"apple", u"りんご，リンゴ"}));
  // The result text joins each word, two blanks, its meaning and eight blanks; a missing meaning
  // leaves the two and eight blanks together, hence ten after nothing.
  EXPECT_EQ(w.control("Tex_KETSUKA").text,
            u"forty  " + m40 + u"        fortyone  " + m41 + u"        nothing          " +
                u"apple  りんご，リンゴ        Apple  アップル社        apple  りんご，リンゴ        ");

  struct Place {
    const char* name;
    float left, top, width, height;
  };
  // The list height follows its content, so it is read back and only bounded. The first button row
  // sits 300 below the list's bottom edge at 100 + h, and the second row 500 lower.
  const float h = w.control("List1").height;
  EXPECT_LE(h, 5000);
  EXPECT_GT(h, 4500);
  for (const Place& p : {Place{"Tex_KETSUKA", 1000, 1000, 5355, 2490},
                         Place{"List1", 100, 100, 9000, h}, Place{"LabMaker", 3000, 5000, 6050, 300},
                         Place{"ComHelp", 700, h + 400, 1800, 500},
                         Place{"ComTest01", 2700, h + 400, 1800, 500},
                         Place{"ComTest02", 4700, h + 400, 1800, 500},
                         Place{"ComF4", 6700, h + 400, 1800, 500},
                         Place{"ComF5", 700, h + 900, 1800, 500},
                         Place{"ComF6", 2700, h + 900, 1800, 500},
                         Place{"ComF7", 4700, h + 900, 1800, 500},
                         Place{"ComF8", 6700, h + 900, 1800, 500}}) {
    const auto& c = w.control(p.name);
    EXPECT_EQ((std::vector<float>{c.left, c.top, c.width, c.height}),
              (std::vector<float>{p.left, p.top, p.width, p.height}))
        << p.name;
  }
  // The start button keeps the focus after its click.
  EXPECT_EQ(w.focused(), &w.control("But_START"));
}

// Each word gives four CRLF lines in CP932: the word bare, the meaning and its first 36 units in
// double quotes, and here an empty fourth line. A word without a meaning still gets its record,
// with empty quotes. Four lines of 9999 end the file.
TEST_F(LookupWindowTest, SearchRunWritesTheWordListFile) {
  openLookup();
  for (auto word : {u"apple", u"short", u"nothing"}) enter(word);
  program.click("But_START");
  const std::string apple = toolkit::cp932::encode(u"りんご，リンゴ");
  const std::string m36 = toolkit::cp932::encode(meaningOf(36));
  EXPECT_EQ(fileBytes(), "apple\r\n\"" + apple + "\"\r\n\"" + apple + "\"\r\n\r\n" +  //
                             "short\r\n\"" + m36 + "\"\r\n\"" + m36 + "\"\r\n\r\n" +  //
                             "nothing\r\n\"\"\r\n\"\"\r\n\r\n" +
                             "9999\r\n9999\r\n9999\r\n9999\r\n");
}

TEST_F(LookupWindowTest, RepeatedRunAppendsASecondCopyAndWritesTheSameFile) {
  auto& w = openLookup();
  enter(u"apple");
  enter(u"comma");
  program.click("But_START");
  const auto firstFile = fileBytes();
  const auto firstText = w.control("Tex_KETSUKA").text;
  // Space on the start button runs the search again: the list gains a second copy, 4 lines to 8,
  // while the result text and the file come out the same.
  program.pressKey(key::Space);  // the start button still has the focus
  EXPECT_EQ(w.control("List1").items.size(), 8u);
  EXPECT_EQ(w.control("Tex_KETSUKA").text, firstText);
  EXPECT_EQ(fileBytes(), firstFile);
  program.pressKey(key::Enter);  // result mode: Enter presses the focused button, adds no word
  EXPECT_EQ(w.searchCount(), 2);
}

// With no word queued, the start button ends the program and leaves the file's existing bytes as
// they were.
TEST_F(LookupWindowTest, StartWithNoWordEndsWithoutTouchingTheFile) {
  writeFile("old\r\n");
  openLookup();
  program.click("But_START");
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(fileBytes(), "old\r\n");
}

TEST_F(LookupWindowTest, ResultModeKeys) {
  auto& w = openLookup();
  enter(u"apple");
  program.click("But_START");
  // In result mode F1 ... F7 and the ComHelp and ComTest01 clicks leave the window loaded and the
  // program running; only F8 ends it here.
  for (auto k : {key::F1, key::F2, key::F3, key::F4, key::F5, key::F6, key::F7}) {
    program.pressKey(k);  // F2 has no training window to open in this program
  }
  program.click("ComHelp");
  program.click("ComTest01");
  ASSERT_FALSE(program.ended());
  ASSERT_TRUE(w.isLoaded());
  program.pressKey(key::F8);
  EXPECT_TRUE(program.ended());
}

TEST_F(LookupWindowTest, EndButtonEndsTheProgram) {
  openLookup();
  enter(u"apple");
  program.click("But_START");
  program.click("ComF8");
  EXPECT_TRUE(program.ended());
}

TEST_F(LookupWindowTest, TabReachesTheHiddenButtonsAndSpacePressesThem) {
  auto& w = openLookup();
  std::vector<std::string> order;
  // The tab order runs through the out-of-sight buttons too, with ComF5 after ComF8. From
  // But_START, ten more Tabs pass Text1 and come round to ComF8.
  for (int i = 0; i < 11; ++i) {
    program.tab();
    order.push_back(w.focused()->name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Tex_KETSUKA", "List1", "ComHelp", "ComTest01",
                                             "ComTest02", "ComF4", "ComF6", "ComF7", "ComF8",
                                             "ComF5", "But_START"}));
  for (int i = 0; i < 10; ++i) program.tab();  // round again to the out-of-sight ComF8
  ASSERT_EQ(w.focused()->name, "ComF8");
  program.pressKey(key::Space);
  EXPECT_TRUE(program.ended());
}

TEST_F(LookupWindowTest, A3001stWordIsRefusedWithAMessageAndNothingIsLost) {
  auto& w = openLookup();
  // Setting the box text directly and pressing Enter stores 3000 words without typing each one key
  // by key.
  for (int i = 1; i <= 3000; ++i) {
    w.control("Text1").text = u"w" + toolkit::fromUtf8(std::to_string(i));
    program.pressKey(key::Enter);
  }
  ASSERT_EQ(w.searchCount(), 3000);
  EXPECT_TRUE(program.messages().empty());
  // The 3001st word is refused with one message containing the full-width ３０００, and its text stays
  // in the box. None of the w words is in the test chain, so each gives a word line and an empty
  // meaning line: 6000 lines.
  enter(u"extra");
  EXPECT_EQ(w.searchCount(), 3000);
  EXPECT_EQ(w.control("Text1").text, u"extra");
  ASSERT_EQ(program.messages().size(), 1u);
  EXPECT_NE(program.messages()[0].find(u"３０００"), Text::npos);
  program.click("But_START");
  EXPECT_EQ(w.searchWord(3000), u"w3000");
  EXPECT_EQ(w.control("List1").items.size(), 6000u);
}

TEST_F(LookupWindowTest, UnsavableFileLeavesTheResultScreenAndTellsThePupil) {
  // The path points into a folder that does not exist. The result screen still appears, with the
  // list at top 100 and two lines, one message tells the pupil, and the program keeps running.
  path = dir / "no such folder" / "KAEDE_DATA_01.txt";
  auto& w = openLookup();
  enter(u"apple");
  program.click("But_START");
  EXPECT_EQ(w.control("List1").top, 100);
  EXPECT_EQ(w.control("List1").items.size(), 2u);
  ASSERT_EQ(program.messages().size(), 1u);
  EXPECT_NE(program.messages()[0].find(u"保存できませんでした"), Text::npos);
  EXPECT_FALSE(program.ended());
}

// A list linked to a FIFO or to a device node is never replaced by a file: the node stays as
// it was, and the pupil is told that the list was not saved.
TEST_F(LookupWindowTest, AListLinkedToAFifoOrADeviceStaysAndThePupilIsTold) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::vector<std::string> nodes = {"fifo"};
  // A copy of /dev/null's node, where this user may make one.
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) nodes.push_back("null");
  auto& w = openLookup();
  enter(u"apple");
  // For each node, path becomes a symlink to it before the search runs, so each pass adds exactly
  // one message.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    struct stat before {};
    ASSERT_EQ(::lstat((dir / nodes[i]).c_str(), &before), 0);
    fs::remove(path);
    fs::create_symlink(nodes[i], path);
    program.click("But_START");
    EXPECT_EQ(w.control("List1").top, 100) << nodes[i];
    ASSERT_EQ(program.messages().size(), i + 1) << nodes[i];
    EXPECT_NE(program.messages()[i].find(u"保存できませんでした"), Text::npos) << nodes[i];
    struct stat after {};
    // The inode, mode and device number must match the values before the search, and path must
    // still be a symlink, so the node was neither written through nor replaced.
    ASSERT_EQ(::lstat((dir / nodes[i]).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << nodes[i];
    EXPECT_EQ(after.st_mode, before.st_mode) << nodes[i];
    EXPECT_EQ(after.st_rdev, before.st_rdev) << nodes[i];
    EXPECT_TRUE(fs::is_symlink(path)) << nodes[i];
  }
  // Without the right to make a device node, only the FIFO was checked, and the test marks itself
  // skipped after that check.
  if (nodes.size() == 1) GTEST_SKIP() << "no right to make a device node here: only the FIFO was tried";
}

TEST_F(LookupWindowTest, CharactersOutsideTheCodePageAreSavedAsQuestionMarks) {
  openLookup();
  enter(u"naïve café");
  program.click("But_START");
  // ï and é cannot be encoded in CP932, so each is written as one ?; the first 12 bytes are the
  // word line with its CRLF.
  EXPECT_EQ(fileBytes().substr(0, 12), "na?ve caf?\r\n");
}

}  // namespace
}  // namespace lookup_test
