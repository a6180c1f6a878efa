#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lookup/window_names.h"
#include "lookup/word_list_file.h"
#include "lookup/word_list_window.h"
#include "toolkit/cp932.h"
#include "toolkit/program.h"
#include "training/training_window.h"

namespace training_test {

namespace fs = std::filesystem;
using toolkit::Text;

struct Word {
  Text word, meaning;
};

// Words w1 ... wn with the meanings 意味1 ... 意味n.
inline std::vector<Word> numberedWords(int n) {
  std::vector<Word> out;
  for (int i = 1; i <= n; ++i) {
    const Text k = toolkit::fromUtf8(std::to_string(i));
    out.push_back({u"w" + k, u"意味" + k});
  }
  return out;
}

// A window that only keeps the program running while the others come and go.
class Placeholder final : public toolkit::Form {
 public:
  explicit Placeholder(toolkit::Program& p) : Form(p, "PLACEHOLDER") {}

 protected:
  toolkit::FormDesign design() const override { return {}; }
};

// A program with the word list and training windows over a word-list file of the test's own.
class TrainingFixture : public ::testing::Test {
 protected:
  TrainingFixture() {
    dir = fs::temp_directory_path() /
          ("training_test_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = dir / "KAEDE_DATA_01.txt";
    program.registerForm(windows::WORD_LIST, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_02>(p, path);
    });
    program.registerForm(windows::TRAINING, [this](toolkit::Program& p) {
      return std::make_unique<training::WORD_TRAINING_TEST>(p, path);
    });
    program.registerForm("PLACEHOLDER", [](toolkit::Program& p) {
      return std::make_unique<Placeholder>(p);
    });
  }
  ~TrainingFixture() override { fs::remove_all(dir); }

  // The file as the lookup window writes it, with or without its end mark.
  static std::string fileOf(const std::vector<Word>& words, bool endMark = true) {
    std::string bytes;
    const auto add = [&bytes](toolkit::TextView line) {
      bytes += toolkit::cp932::encode(line);
      bytes += "\r\n";
    };
    for (const Word& w : words) {
      for (const Text& line : lookup::wordRecordLines(w.word, w.meaning)) add(line);
    }
    if (endMark) {
      for (int i = 0; i < 4; ++i) add(lookup::END_MARK);
    }
    return bytes;
  }
  void writeFile(const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void writeWords(const std::vector<Word>& words) const { writeFile(fileOf(words)); }

  training::WORD_TRAINING_TEST& training() {
    return program.formAs<training::WORD_TRAINING_TEST>(windows::TRAINING);
  }
  training::WORD_TRAINING_TEST& openTraining() {
    program.show(windows::TRAINING);
    return training();
  }
  // Closes the training window and shows it again: a new load.
  void reload() {
    program.show("PLACEHOLDER");
    program.unload(training());
    program.show(windows::TRAINING);
  }

  // The English of the question list, record by record.
  std::vector<Text> questionOrder() {
    std::vector<Text> out;
    auto& w = training();
    for (std::int16_t r = 1; r <= w.questionCount(); ++r) {
      out.push_back(w.questionField(r, training::field::English));
    }
    return out;
  }

  fs::path dir, path;
  toolkit::FixedClock clock;
  toolkit::Program program{clock};
};

}  // namespace training_test
