#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "toolkit/text.h"

namespace toolkit {

// A sequential text file written line by line in code page 932, each line ended by CR LF.
// The lines go to a new temporary file beside the target, created exclusively (never through
// something already at that name); commit() syncs it to disk and puts it in the target's
// place in one rename, so a failure or a power cut at any point leaves the old file whole.
class TextFileWriter {
 public:
  explicit TextFileWriter(std::filesystem::path path);
  ~TextFileWriter();  // without commit(), the temporary file is removed
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  void writeLine(TextView line) { writeLine({line}); }
  // One line made of these pieces.
  void writeLine(std::initializer_list<TextView> pieces);
  // Writes the lines, syncs, closes and renames over the target. False when anything failed.
  bool commit();

 private:
  void discard();

  std::filesystem::path path_;
  std::filesystem::path tempPath_;
  std::FILE* file_ = nullptr;
  std::string bytes_;  // the lines in code page 932, each ended by CR LF, written on commit
  bool failed_ = false;
};

// A sequential text file in code page 932 read one value at a time:
// - blanks before a value are skipped;
// - a value that begins with a double quote runs to the next double quote (commas and
//   blanks inside belong to it); the rest up to the next comma or line end is skipped; with no
//   closing quote it ends at the line end;
// - any other value runs to the next comma or line end, without its trailing blanks;
// - the comma or line end after a value is consumed; an empty line is an empty value;
// - a value that the end of the file cuts off (neither a comma, a line end nor a closing
//   quote after it) is not read: the file has no value left.
class TextFileReader {
 public:
  // A missing or unreadable file, or anything but a regular file (a folder, a FIFO), reads
  // as a file with no value.
  explicit TextFileReader(const std::filesystem::path& path);

  bool exists() const { return exists_; }
  // The next value, or nothing when the file has no value left.
  std::optional<Text> readValue();
  bool atEnd() const { return pos_ >= bytes_.size(); }

 private:
  void consumeLineEnd();

  std::string bytes_;
  std::size_t pos_ = 0;
  bool exists_ = false;
};

}  // namespace toolkit
