#include "lookup/word_list_file.h"

#include <cstdlib>

namespace lookup {

std::filesystem::path wordListPath() {
#ifdef _WIN32
  return std::filesystem::path("C:\\KAEDE_DATA_01.txt");
#else
  const char* home = std::getenv("HOME");
  std::filesystem::path dir = (home != nullptr && *home != '\0') ? home : ".";
  return dir / "KAEDE_DATA_01.txt";
#endif
}

std::array<toolkit::Text, 4> wordRecordLines(toolkit::TextView word, toolkit::TextView meaning) {
  const auto quoted = [](toolkit::TextView t) { return u"\"" + toolkit::Text(t) + u"\""; };
  std::array<toolkit::Text, 4> lines;
  lines[0] = toolkit::Text(word);
  lines[1] = quoted(meaning);
  if (meaning.size() <= 36) {
    lines[2] = quoted(meaning);
    lines[3] = u"";
  } else {
    lines[2] = quoted(toolkit::mid(meaning, 1, 36));
    lines[3] = quoted(toolkit::mid(meaning, 41, 50));
  }
  return lines;
}

std::optional<WordRecordValues> readWordRecord(toolkit::TextFileReader& file) {
  WordRecordValues r;
  for (toolkit::Text* value : {&r.word, &r.meaning, &r.meaning1, &r.meaning2}) {
    auto v = file.readValue();
    if (!v) return std::nullopt;
    *value = std::move(*v);
  }
  return r;
}

}  // namespace lookup
