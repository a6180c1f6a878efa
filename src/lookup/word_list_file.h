#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "toolkit/text.h"
#include "toolkit/text_file.h"

namespace lookup {

// The word list kept between runs: in the home folder on this system, at the root of
// drive C on Windows. Fixed in the program.
std::filesystem::path wordListPath();

// Four lines of it end the word-list file; the training window also marks free slots with it.
inline constexpr toolkit::TextView END_MARK = u"9999";

// The four lines of one word in the word-list file: the word as typed; the whole meaning in
// quotes; meaning line 1 (characters 1-36) in quotes; meaning line 2 (characters 41-90) in
// quotes, or an empty line when the meaning has at most 36 characters.
std::array<toolkit::Text, 4> wordRecordLines(toolkit::TextView word, toolkit::TextView meaning);
// Writes those four lines.
void writeWordRecord(toolkit::TextFileWriter& file, toolkit::TextView word, toolkit::TextView meaning);

// One word as the readers take it back: the four values of a record.
struct WordRecordValues {
  toolkit::Text word, meaning, meaning1, meaning2;
};

// Reads the next record's four values. Nothing when the file ends inside the record or
// before it: a cut file keeps the whole records read before.
std::optional<WordRecordValues> readWordRecord(toolkit::TextFileReader& file);

// The line that names the program at the foot of each window.
inline constexpr toolkit::TextView CREDIT_LINE = u"ワードみつけ隊 ソフト";

}  // namespace lookup
