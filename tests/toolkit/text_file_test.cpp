#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "toolkit/cp932.h"
#include "toolkit/text_file.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("text_file_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::vector<toolkit::Text> readAll(const fs::path& p) {
    toolkit::TextFileReader r(p);
    std::vector<toolkit::Text> values;
    while (auto v = r.readValue()) values.push_back(*v);
    return values;
  }
  fs::path dir;
};

TEST(Cp932, RoundTripsJapaneseAndReplacesWhatTheCodePageLacks) {
  EXPECT_EQ(toolkit::cp932::encode(u"あ～"), "\x82\xA0\x81\x60");
  EXPECT_EQ(toolkit::cp932::decode("\x82\xA0\x81\x60"), u"あ～");
  EXPECT_EQ(toolkit::cp932::encode(u"ｰ"), "\xB0");
  // One '?' per missing character, a character outside the BMP included.
  EXPECT_EQ(toolkit::cp932::encode(u"aüb😀c"), "a?b?c");
  EXPECT_FALSE(toolkit::cp932::canEncode(u"über"));
  EXPECT_FALSE(toolkit::cp932::canEncode(u"a😀"));
  EXPECT_TRUE(toolkit::cp932::canEncode(u"〈仕事など〉成就した　?"));
  // A byte that is not code page 932, and a cut two-byte character at the end.
  EXPECT_EQ(toolkit::cp932::decode("a\xA0" "b\x82"), u"a\uFFFDb\uFFFD");
}

TEST(Cp932, ALoneSurrogateBecomesOneQuestionMarkAndTakesNothingAlong) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  for (const Case& c : {Case{u"\xD800" u"A", "?A"}, Case{u"A\xDC00" u"B", "A?B"},
                        Case{u"\xD800", "?"}, Case{u"\xDC00\xD800", "??"},
                        Case{u"\xD800\xD83D\xDE00" u"あ", "??\x82\xA0"}}) {
    EXPECT_EQ(toolkit::cp932::encode(c.text), c.bytes) << c.bytes;
  }
}

TEST_F(TextFileTest, WriterEndsLinesWithCrLfInCodePage932) {
  toolkit::TextFileWriter w(dir / "f.txt");
  w.writeLine(u"word");
  w.writeLine(u"\"意味\"");
  w.writeLine(u"");
  ASSERT_TRUE(w.commit());
  EXPECT_EQ(bytesOf(dir / "f.txt"), "word\r\n\"\x88\xD3\x96\xA1\"\r\n\r\n");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, WriterNeverWritesThroughALinkAtATemporaryName) {
  writeBytes(dir / "other.txt", "other\r\n");
  const std::string pid = std::to_string(::getpid());
  const std::vector<fs::path> links = {dir / "f.txt.tmp", dir / ("f.txt.tmp" + pid + "-0"),
                                       dir / ("f.txt.tmp" + pid + "-1")};
  for (const fs::path& link : links) fs::create_symlink(dir / "other.txt", link);
  toolkit::TextFileWriter w(dir / "f.txt");
  w.writeLine(u"new");
  ASSERT_TRUE(w.commit());
  EXPECT_EQ(bytesOf(dir / "other.txt"), "other\r\n");
  EXPECT_FALSE(fs::is_symlink(dir / "f.txt"));
  EXPECT_EQ(bytesOf(dir / "f.txt"), "new\r\n");
  for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileWhole) {
  writeBytes(dir / "f.txt", "old\r\n");
  {
    toolkit::TextFileWriter w(dir / "f.txt");
    w.writeLine(u"new");
    // Dropped without commit: as if the program failed half way.
  }
  EXPECT_EQ(bytesOf(dir / "f.txt"), "old\r\n");
  if (::geteuid() != 0) {  // root may write anywhere
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    toolkit::TextFileWriter w(dir / "f.txt");
    w.writeLine(u"new");
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(bytesOf(dir / "f.txt"), "old\r\n");
  }
  toolkit::TextFileWriter noFolder(dir / "missing" / "f.txt");
  noFolder.writeLine(u"x");
  EXPECT_FALSE(noFolder.commit());
}

TEST_F(TextFileTest, ReaderFollowsTheValueRules) {
  writeBytes(dir / "f.txt",
             "  word with blanks  \r\n"
             "\"a, quoted, value\" ignored,next\r\n"
             "\r\n"
             "one,two\r\n"
             "\"unclosed\r\n"
             "\"closed at the end\"");
  EXPECT_EQ(readAll(dir / "f.txt"),
            (std::vector<toolkit::Text>{u"word with blanks", u"a, quoted, value", u"next", u"",
                                        u"one", u"two", u"unclosed", u"closed at the end"}));
}

TEST_F(TextFileTest, AValueThatTheEndOfTheFileCutsIsNotRead) {
  for (const std::string& tail : {std::string("\"cut in quo"), std::string("cut, \"cut"),
                                  std::string("cut\x88")}) {
    writeBytes(dir / "f.txt", "whole\r\n" + tail);
    EXPECT_EQ(readAll(dir / "f.txt").front(), u"whole") << tail;
    EXPECT_EQ(readAll(dir / "f.txt").size(), tail.starts_with("cut,") ? 2u : 1u) << tail;
  }
}

TEST_F(TextFileTest, AnythingButARegularFileReadsAsNoFile) {
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // no writer: opening to read would block
  writeBytes(dir / "f.txt", "value\r\n");
  fs::create_symlink(dir / "f.txt", dir / "link");
  for (const char* name : {"none.txt", "folder", "fifo"}) {
    toolkit::TextFileReader r(dir / name);
    EXPECT_FALSE(r.exists()) << name;
    EXPECT_FALSE(r.readValue().has_value()) << name;
  }
  EXPECT_EQ(readAll(dir / "link"), std::vector<toolkit::Text>{u"value"});
}

}  // namespace
