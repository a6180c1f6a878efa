#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
  // Everything under the folder (links not followed), as sorted relative paths.
  std::vector<std::string> everythingIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
      names.push_back(e.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Where the link at the path points; empty when it is no link.
  std::string linkTarget(const fs::path& p) {
    std::error_code error;
    return fs::read_symlink(p, error).string();
  }
  bool save(const fs::path& p, const char16_t* line) {
    toolkit::TextFileWriter w(p);
    w.writeLine(line);
    return w.commit();
  }
  // A copy of the program that opens a save of the file, writes a line and is killed before
  // it commits. Its process id.
  pid_t killedSave(const fs::path& p) {
    const pid_t child = ::fork();
    if (child == 0) {
      toolkit::TextFileWriter w(p);
      w.writeLine(u"half");
      ::kill(::getpid(), SIGKILL);
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return child;
  }
  static mode_t modeOf(const fs::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    return info.st_mode & 07777;
  }
  fs::path dir;
};

// Saves under a umask of its own; the old one comes back at the end of the scope.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t old_;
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

TEST_F(TextFileTest, ALinkedListIsSavedWhereTheLinksLeadAndTheLinksStay) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link (under dir) -> its target
    bool listExists;
  };
  const std::string absolute = (dir / "sub" / "list.txt").string();
  const std::vector<Case> cases = {
      {"relative", {{"f.txt", "sub/list.txt"}}, true},
      {"absolute", {{"f.txt", absolute}}, true},
      // The second link is read from its own folder, not from the first link's.
      {"chain", {{"f.txt", "sub/next.txt"}, {"sub/next.txt", "list.txt"}}, true},
      {"dangling", {{"f.txt", "sub/list.txt"}}, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    if (c.listExists) writeBytes(dir / "sub" / "list.txt", "old\r\n");
    std::vector<std::string> expected = {"sub", "sub/list.txt"};
    for (const auto& [link, target] : c.links) {
      fs::create_symlink(target, dir / link);
      expected.push_back(link);
    }
    std::sort(expected.begin(), expected.end());

    ASSERT_TRUE(save(dir / "f.txt", u"new")) << c.what;
    EXPECT_EQ(bytesOf(dir / "sub" / "list.txt"), "new\r\n") << c.what;
    for (const auto& [link, target] : c.links) {
      EXPECT_EQ(linkTarget(dir / link), target) << c.what << " " << link;
    }
    // Nothing else in either folder: no temporary file left.
    EXPECT_EQ(everythingIn(dir), expected) << c.what;
  }
}

TEST_F(TextFileTest, LinksThatLeadToNoUsableFileFailTheSaveAndStay) {
  // A chain of n links from f.txt to list.txt: f.txt -> l1 -> ... -> l<n-1> -> list.txt.
  const auto makeChain = [this](int n) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeBytes(dir / "list.txt", "old\r\n");
    for (int i = 0; i < n; ++i) {
      const std::string link = i == 0 ? "f.txt" : "l" + std::to_string(i);
      fs::create_symlink(i == n - 1 ? "list.txt" : "l" + std::to_string(i + 1), dir / link);
    }
  };
  makeChain(40);
  EXPECT_TRUE(save(dir / "f.txt", u"new"));
  EXPECT_EQ(bytesOf(dir / "list.txt"), "new\r\n");
  makeChain(41);
  EXPECT_FALSE(save(dir / "f.txt", u"new"));
  EXPECT_EQ(bytesOf(dir / "list.txt"), "old\r\n");
  EXPECT_EQ(linkTarget(dir / "f.txt"), "l1");
  EXPECT_EQ(everythingIn(dir).size(), 42u);

  for (const char* target : {"f.txt", "missing/list.txt"}) {  // a loop; a missing folder
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_symlink(target, dir / "f.txt");
    EXPECT_FALSE(save(dir / "f.txt", u"new")) << target;
    EXPECT_EQ(linkTarget(dir / "f.txt"), target);
    EXPECT_EQ(everythingIn(dir), std::vector<std::string>{"f.txt"}) << target;
  }
}

TEST_F(TextFileTest, ASavedListKeepsItsPermissionBits) {
  const UmaskScope umask(022);
  for (const mode_t mode : {0600, 0640, 0755}) {
    writeBytes(dir / "f.txt", "old\r\n");
    ASSERT_EQ(::chmod((dir / "f.txt").c_str(), mode), 0);
    ASSERT_TRUE(save(dir / "f.txt", u"new"));
    EXPECT_EQ(modeOf(dir / "f.txt"), mode) << std::oct << mode;
    EXPECT_EQ(bytesOf(dir / "f.txt"), "new\r\n");
  }
  ASSERT_TRUE(save(dir / "new.txt", u"new"));
  EXPECT_EQ(modeOf(dir / "new.txt"), 0644u);
}

TEST_F(TextFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  writeBytes(dir / "f.txt", "old\r\n");
  const fs::path leftover = dir / ("f.txt.tmp" + std::to_string(killedSave(dir / "f.txt")) + "-0");
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(leftover)));
  // Names that only look like a leftover of this list, a folder and a link: all kept.
  writeBytes(dir / "other.txt", "other\r\n");
  std::vector<std::string> kept = {"f.txt", "other.txt"};
  for (const char* name : {"f.txt.tmp", "f.txt.tmp12-", "f.txt.tmp-3", "f.txt.tmp12-3x", "f.txt.tmpa-3",
                           "f.txt.tmp12-3.bak", "g.txt.tmp12-3", "xf.txt.tmp12-3"}) {
    writeBytes(dir / name, "keep");
    kept.push_back(name);
  }
  fs::create_directory(dir / "f.txt.tmp7-7");
  fs::create_symlink("other.txt", dir / "f.txt.tmp8-8");
  kept.insert(kept.end(), {"f.txt.tmp7-7", "f.txt.tmp8-8"});
  std::sort(kept.begin(), kept.end());

  ASSERT_TRUE(save(dir / "f.txt", u"new"));
  EXPECT_EQ(bytesOf(dir / "f.txt"), "new\r\n");
  EXPECT_EQ(everythingIn(dir), kept);
  EXPECT_EQ(bytesOf(dir / "other.txt"), "other\r\n");
}

// Of the files named like a leftover, a save removes only the saving user's own with a single
// name: a look-alike of another user's (in a shared folder, say) and a second name of another
// file are kept.
TEST_F(TextFileTest, ASaveRemovesOnlyItsOwnUsersLeftovers) {
  writeBytes(dir / "f.txt", "old\r\n");
  writeBytes(dir / "other.txt", "other\r\n");
  const fs::path own = dir / ("f.txt.tmp" + std::to_string(killedSave(dir / "f.txt")) + "-0");
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
  fs::create_hard_link(dir / "other.txt", dir / "f.txt.tmp1-1");
  std::vector<std::string> kept = {"f.txt", "f.txt.tmp1-1", "other.txt"};
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    writeBytes(dir / "f.txt.tmp2-2", "another user's");
    ASSERT_EQ(::chown((dir / "f.txt.tmp2-2").c_str(), 65534, 65534), 0);
    kept.push_back("f.txt.tmp2-2");
  }
  std::sort(kept.begin(), kept.end());

  ASSERT_TRUE(save(dir / "f.txt", u"new"));
  EXPECT_EQ(everythingIn(dir), kept);
  EXPECT_EQ(bytesOf(dir / "other.txt"), "other\r\n");
  if (!asRoot) GTEST_SKIP() << "only root can give a file to another user: that look-alike was not tried";
}

// A save replaces only a regular file. A FIFO, a device node, a socket or a folder, at the path
// itself or where its link leads, stays as it was: the save fails and leaves nothing behind.
TEST_F(TextFileTest, ASaveNeverReplacesAnythingButARegularFile) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::vector<std::string> nodes = {"fifo", "folder", "socket"};
  // A copy of /dev/null's node, where this user may make one.
  const bool device = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  if (device) nodes.push_back("null");
  for (const std::string& node : nodes) {
    struct stat before {};
    ASSERT_EQ(::lstat((dir / node).c_str(), &before), 0);
    fs::create_symlink(node, dir / "f.txt");
    EXPECT_FALSE(save(dir / "f.txt", u"new")) << node << " behind a link";
    EXPECT_EQ(linkTarget(dir / "f.txt"), node);
    fs::remove(dir / "f.txt");
    EXPECT_FALSE(save(dir / node, u"new")) << node;
    struct stat after {};
    ASSERT_EQ(::lstat((dir / node).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << node;
    EXPECT_EQ(after.st_mode, before.st_mode) << node;
  }
  ::close(sock);
  std::sort(nodes.begin(), nodes.end());
  EXPECT_EQ(everythingIn(dir), nodes);
  if (!device) GTEST_SKIP() << "no right to make a device node here: the device was not tried";
}

TEST_F(TextFileTest, ASaveNeverRemovesTheFileAnotherRunningCopyIsWriting) {
  writeBytes(dir / "f.txt", "old\r\n");
  // Another copy of the program with a save open: it says when its file is there and commits
  // when told, reporting the result in its exit status.
  int ready[2];
  int go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t running = ::fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    toolkit::TextFileWriter w(dir / "f.txt");
    w.writeLine(u"running");
    char c = 1;
    const bool told = ::write(ready[1], &c, 1) == 1 && ::read(go[0], &c, 1) == 1;
    ::_exit(told && w.commit() ? 0 : 1);
  }
  ::close(ready[1]);
  ::close(go[0]);
  // Whatever fails below, the other copy is released (without a go it exits) and reaped.
  struct Release {
    int go;
    pid_t child;
    int status = -1;
    void now() {
      if (go >= 0) ::close(go);
      go = -1;
      if (child > 0) ::waitpid(child, &status, 0);
      child = -1;
    }
    ~Release() { now(); }
  } release{go[1], running};
  char c = 0;
  const bool isReady = ::read(ready[0], &c, 1) == 1;
  ::close(ready[0]);
  ASSERT_TRUE(isReady);
  const fs::path runningFile = dir / ("f.txt.tmp" + std::to_string(running) + "-0");
  ASSERT_TRUE(fs::is_regular_file(runningFile));
  const fs::path leftover = dir / ("f.txt.tmp" + std::to_string(killedSave(dir / "f.txt")) + "-0");
  ASSERT_TRUE(fs::is_regular_file(leftover));

  ASSERT_TRUE(save(dir / "f.txt", u"here"));
  EXPECT_EQ(bytesOf(dir / "f.txt"), "here\r\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(leftover)));
  EXPECT_TRUE(fs::is_regular_file(runningFile));

  c = 1;
  ASSERT_EQ(::write(release.go, &c, 1), 1);
  release.now();
  EXPECT_TRUE(WIFEXITED(release.status) && WEXITSTATUS(release.status) == 0) << release.status;
  EXPECT_EQ(bytesOf(dir / "f.txt"), "running\r\n");
  EXPECT_EQ(everythingIn(dir), std::vector<std::string>{"f.txt"});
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
