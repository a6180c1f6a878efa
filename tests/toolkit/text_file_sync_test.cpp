// A file system that cannot sync a file (fsync fails with EINVAL) still takes the pupil's list;
// any other sync error keeps the old list. fsync is replaced for this whole test program: the
// toolkit is linked into it, so its calls come here.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/text_file.h"

namespace {

int fsyncCalls = 0;
int fsyncError = 0;  // the error every fsync fails with; 0: the real call

}  // namespace

extern "C" int fsync(int fd) {
  ++fsyncCalls;
  if (fsyncError != 0) {
    errno = fsyncError;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

namespace fs = std::filesystem;

class TextFileSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / "text_file_sync_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fsyncError = 0;
    fs::remove_all(dir);
  }
  std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir;
};

TEST_F(TextFileSyncTest, OnlyAFileSystemThatCannotSyncIsForgivenItsSyncError) {
  struct Case {
    int error;
    bool saved;
  };
  for (const Case& c : {Case{0, true}, Case{EINVAL, true}, Case{EIO, false}}) {
    std::ofstream(dir / "f.txt", std::ios::binary) << "old\r\n";
    fsyncError = c.error;
    fsyncCalls = 0;
    toolkit::TextFileWriter w(dir / "f.txt");
    w.writeLine(u"new");
    EXPECT_EQ(w.commit(), c.saved) << c.error;
    fsyncError = 0;
    EXPECT_GT(fsyncCalls, 0) << c.error;  // the toolkit's syncs came here
    EXPECT_EQ(bytesOf(dir / "f.txt"), c.saved ? "new\r\n" : "old\r\n") << c.error;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.error;
  }
}

}  // namespace
