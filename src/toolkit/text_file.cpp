#include "toolkit/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "toolkit/cp932.h"

namespace toolkit {

namespace {

// Syncs a file or folder to disk; false on failure.
bool syncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

TextFileWriter::TextFileWriter(std::filesystem::path path) : path_(std::move(path)) {
  // A new file of our own beside the target: created exclusively, so that nothing already
  // standing at the name (a file, or a link to somewhere else) is written through.
  // A name left by an earlier run that stopped half way is passed over.
  for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
    tempPath_ = path_;
    tempPath_ += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      file_ = ::fdopen(fd, "wb");
      if (file_ == nullptr) {
        ::close(fd);
        ::unlink(tempPath_.c_str());
        break;
      }
    } else if (errno != EEXIST) {
      break;
    }
  }
  failed_ = file_ == nullptr;
}

TextFileWriter::~TextFileWriter() { discard(); }

void TextFileWriter::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(tempPath_.c_str());
  }
}

void TextFileWriter::writeLine(std::initializer_list<TextView> pieces) {
  if (file_ == nullptr) return;
  for (TextView piece : pieces) cp932::appendEncoded(bytes_, piece);
  bytes_ += "\r\n";
}

bool TextFileWriter::commit() {
  if (file_ == nullptr) return false;
  if (std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) failed_ = true;
  // On disk before the rename, and the folder after it: a power cut leaves the old list or
  // the new one.
  if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (!failed_ && ::rename(tempPath_.c_str(), path_.c_str()) != 0) failed_ = true;
  if (failed_) {
    ::unlink(tempPath_.c_str());
    return false;
  }
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  syncPath(folder, O_RDONLY | O_DIRECTORY);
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
