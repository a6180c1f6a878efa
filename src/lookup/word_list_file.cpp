/*
 * Locates, writes and reads the word-list file, whose records are four lines each: the headword,
 * then the meaning, its first line and its second line, each in quotes. writeWordRecord and
 * wordRecordLines split the meaning through meaningLines, and readWordRecord reads the same four
 * values back.
 */
#include "lookup/word_list_file.h"

#include <cstdlib>

namespace lookup {

std::filesystem::path wordListPath() {
#ifdef _WIN32
  return std::filesystem::path("C:\\KAEDE_DATA_01.txt");
#else
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to the current directory.
  std::filesystem::path dir = (home != nullptr && *home != '\0') ? home : ".";
  return dir / "KAEDE_DATA_01.txt";
#endif
}

namespace {

// Meaning line 1 (characters 1-36) and line 2 (characters 41-90, none when the meaning has
// at most 36 characters).
struct MeaningLines {
  toolkit::TextView line1;
  std::optional<toolkit::TextView> line2;
};

MeaningLines meaningLines(toolkit::TextView meaning) {
  if (meaning.size() <= 36) return {meaning, std::nullopt};
  // A 38-character meaning gets characters 1-36 and an empty but present line2, written as a pair
  // of quotes. A 100-character meaning gets characters 41-90. Characters 37-40 appear in neither
  // line.
  const toolkit::TextView line2 = meaning.size() > 40 ? meaning.substr(40, 50) : toolkit::TextView();
  return {meaning.substr(0, 36), line2};
}

}  // namespace

std::array<toolkit::Text, 4> wordRecordLines(toolkit::TextView word, toolkit::TextView meaning) {
  const auto quoted = [](toolkit::TextView t) { return u"\"" + toolkit::Text(t) + u"\""; };
  const MeaningLines m = meaningLines(meaning);
  return {toolkit::Text(word), quoted(meaning), quoted(m.line1), m.line2 ? quoted(*m.line2) : u""};
}

void writeWordRecord(toolkit::TextFileWriter& file, toolkit::TextView word, toolkit::TextView meaning) {
  const MeaningLines m = meaningLines(meaning);
  file.writeLine({word});
  file.writeLine({u"\"", meaning, u"\""});
  file.writeLine({u"\"", m.line1, u"\""});
  if (m.line2) {
    file.writeLine({u"\"", *m.line2, u"\""});
  } else {
    file.writeLine(u"");
  }
}

std::optional<WordRecordValues> readWordRecord(toolkit::TextFileReader& file) {
  WordRecordValues r;
  for (toolkit::Text* value : {&r.word, &r.meaning, &r.meaning1, &r.meaning2}) {
    auto v = file.readValue();
    // A missing value anywhere in the four drops the whole record, including the values read
    // before it.
    if (!v) return std::nullopt;
    *value = std::move(*v);
  }
  return r;
}

}  // namespace lookup
