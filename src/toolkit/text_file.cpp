#include "toolkit/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cp932.h"

namespace toolkit {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// Syncs a file or folder to disk; false on failure.
bool syncPath(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The folder that holds a file: where its temporary files go.
fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::optional<std::string> readLink(const fs::path& link) {
  std::string to(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), to.data(), to.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < to.size()) {
      to.resize(static_cast<std::size_t>(n));
      return to;
    }
    to.resize(to.size() * 2);
  }
}

// The file that the links at the path lead to (the path itself when it is no link, a missing
// file when the last link leads nowhere); nothing when the links go on for too long.
// A relative link is read from the folder of the link that holds it.
std::optional<fs::path> followLinks(fs::path path) {
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (links == kMaxLinks) return std::nullopt;
    const std::optional<std::string> to = readLink(path);
    if (!to || to->empty()) return std::nullopt;
    path = path.parent_path() / *to;
  }
}

// "<file name>.tmp<digits>-<digits>": the temporary file of a save of that file.
bool isTemporaryName(std::string_view entry, std::string_view fileName) {
  constexpr std::string_view kMark = ".tmp";
  if (!entry.starts_with(fileName)) return false;
  entry.remove_prefix(fileName.size());
  if (!entry.starts_with(kMark)) return false;
  entry.remove_prefix(kMark.size());
  const auto takeDigits = [&entry] {
    std::size_t n = 0;
    while (n < entry.size() && entry[n] >= '0' && entry[n] <= '9') ++n;
    entry.remove_prefix(n);
    return n > 0;
  };
  if (!takeDigits() || !entry.starts_with('-')) return false;
  entry.remove_prefix(1);
  return takeDigits() && entry.empty();
}

// A file that a save of this user may have left: a regular file of the user's own with no
// other name. Another user's file in a shared folder, or a name linked to some other file,
// only looks like one.
bool couldBeOwnLeftover(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

// Removes the temporary files that killed saves of the file left in the folder. A save that
// is still running holds the lock on its own file, so a file whose lock is free is a leftover;
// one whose lock is taken is left alone. Only the user's own regular files with a single name
// are touched, and only the very file that was locked (not one that took the name
// meanwhile). Nothing here fails a save.
void removeLeftovers(const fs::path& folder, std::string_view fileName) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (isTemporaryName(entry->d_name, fileName)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
  }
  for (const std::string& name : names) {
    const fs::path path = folder / name;
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !couldBeOwnLeftover(named)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        couldBeOwnLeftover(opened) && ::lstat(path.c_str(), &named) == 0 &&
        sameFile(opened, named)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
}

// Locks a temporary file just created, and checks that its name still names it: another
// save's clean-up may have taken and removed it before the lock. False when the name cannot
// be used. On a file system without locks the file goes on unlocked: a clean-up there gets
// no lock either, so it removes nothing.
bool lockAsNamed(int fd, const fs::path& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && sameFile(opened, named);
}

// The save replaces a regular file, or puts one where nothing stands. A device, a FIFO, a
// socket or a folder at the name is never replaced.
bool mayReplace(const fs::path& target) {
  struct stat standing {};
  return ::lstat(target.c_str(), &standing) != 0 ? errno == ENOENT : S_ISREG(standing.st_mode);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

TextFileWriter::TextFileWriter(std::filesystem::path path) {
  // The pupil's list may be a link into another folder: the file it leads to is replaced.
  std::optional<fs::path> target = followLinks(std::move(path));
  if (!target) return;
  const fs::path fileName = target->filename();
  if (fileName.empty() || fileName == "." || fileName == ".." || !mayReplace(*target)) return;
  target_ = std::move(*target);
  removeLeftovers(folderOf(target_), fileName.native());

  // A new file of our own beside the target: created exclusively, so that nothing already
  // standing at the name (a file, or a link to somewhere else) is written through.
  // A name already taken is passed over.
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    tempPath_ = target_;
    tempPath_ += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    if (lockAsNamed(fd, tempPath_)) {
      fd_ = fd;
    } else {
      ::close(fd);
    }
  }
}

TextFileWriter::~TextFileWriter() { discard(); }

void TextFileWriter::discard() {
  if (fd_ >= 0) {
    // Removed before it is closed: the lock keeps other saves off it until the name is gone.
    ::unlink(tempPath_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
}

void TextFileWriter::writeLine(std::initializer_list<TextView> pieces) {
  if (fd_ < 0) return;
  for (TextView piece : pieces) cp932::appendEncoded(bytes_, piece);
  bytes_ += "\r\n";
}

bool TextFileWriter::commit() {
  if (fd_ < 0) return false;
  // The list keeps the permission bits it had (one the pupil keeps private stays private).
  // A file system that keeps no such bits refuses the change; the words are saved all the same.
  struct stat replaced {};
  if (::stat(target_.c_str(), &replaced) == 0) ::fchmod(fd_, replaced.st_mode & 07777);
  // On disk before the rename, and the folder after it: a power cut leaves the old list or
  // the new one. A file system that cannot sync (EINVAL) has nothing to sync.
  bool ok = writeAll(fd_, bytes_) && (::fsync(fd_) == 0 || errno == EINVAL);
  // The lock belongs to the open file, not to one descriptor: a second descriptor keeps it
  // through the rename, while closing the first still reports a late write error in time to
  // keep the old list.
  if (ok) {
    const int held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (held < 0) {
      ok = false;
    } else {
      if (::close(fd_) != 0) ok = false;
      fd_ = held;
    }
  }
  // Checked again at the last moment: something other than a file may have taken its place.
  if (ok && (!mayReplace(target_) || ::rename(tempPath_.c_str(), target_.c_str()) != 0)) ok = false;
  if (!ok) {
    discard();
    return false;
  }
  ::close(fd_);
  fd_ = -1;
  syncPath(folderOf(target_), O_RDONLY | O_DIRECTORY);
  return true;
}

TextFileReader::TextFileReader(const std::filesystem::path& path) {
  // Only a regular file is read. The file is opened without waiting (a FIFO would block) and
  // its type checked on the open file; anything else, and any read error, reads as no file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string bytes;
    char buf[65536];
    bool ok = true;
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      bytes.append(buf, static_cast<std::size_t>(n));
    }
    if (ok) {
      bytes_ = std::move(bytes);
      exists_ = true;
    }
  }
  ::close(fd);
}

void TextFileReader::consumeLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

// Commas, quotes, blanks, CR and LF are below 0x40 and so never the second byte of a
// two-byte code page 932 character: the bytes can be scanned for them directly.
std::optional<Text> TextFileReader::readValue() {
  if (atEnd()) return std::nullopt;
  const auto isLineEnd = [this](std::size_t p) { return bytes_[p] == '\r' || bytes_[p] == '\n'; };
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;

  std::string value;
  bool closedByQuote = false;
  if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
    const std::size_t start = ++pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !isLineEnd(pos_)) ++pos_;
    value = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
      ++pos_;
      closedByQuote = true;
    }
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(pos_)) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(pos_)) ++pos_;
    value = bytes_.substr(start, pos_ - start);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  }
  // A value that the end of the file cuts (no comma or line end after it, no closing quote)
  // may be part of a longer one: it is not read.
  if (atEnd() && !closedByQuote) return std::nullopt;
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    consumeLineEnd();
  }
  return cp932::decode(value);
}

}  // namespace toolkit
