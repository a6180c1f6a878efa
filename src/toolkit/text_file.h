#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "toolkit/text.h"

namespace toolkit {

// A sequential text file written line by line in code page 932, each line ended by CR LF.
// - A link at the path is followed (a chain of links too, up to 40; more fails the save): the
//   file the links lead to is the one replaced, and the links stay. A link that leads nowhere
//   gets its file created where it points (that folder must exist).
// - Only a regular file is replaced: a device, a FIFO, a socket or a folder at the path, or
//   where its links lead, stays as it is and the save fails.
// - The lines go to a new temporary file beside that file, created exclusively (never through
//   something already at that name) and locked while it is written; commit() gives it the
//   permission bits of the file it replaces (a new file gets 0666 less the umask), syncs it to
//   disk (a file system that cannot sync counts as synced) and puts it in that file's place in
//   one rename, so a failure or a power cut at any point leaves the old file whole.
// - Temporary files that a killed save left beside the file are removed by the next save of
//   the same user: only the user's own regular files with a single name, and not one still
//   locked (another running copy of the program is writing it).
class TextFileWriter {
 public:
  explicit TextFileWriter(std::filesystem::path path);
  ~TextFileWriter();  // without commit(), the temporary file is removed
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  void writeLine(TextView line) { writeLine({line}); }
  // One line made of these pieces.
  void writeLine(std::initializer_list<TextView> pieces);
  // Writes the lines, syncs, renames over the target and closes. False when anything failed.
  bool commit();

 private:
  void discard();

  std::filesystem::path target_;  // the file the links at the path lead to
  std::filesystem::path tempPath_;
  int fd_ = -1;  // the temporary file, locked until it is renamed or removed
  std::string bytes_;  // the lines in code page 932, each ended by CR LF, written on commit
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
