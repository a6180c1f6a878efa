#pragma once

#include <filesystem>

#include "toolkit/program.h"

namespace lookup {

// Shows the saved word list again: per word the word and its two meaning lines as the file
// holds them. F2 leads to the training window, F8 ends the program.
class WORD_MEAN_02 final : public toolkit::Form {
 public:
  WORD_MEAN_02(toolkit::Program& program, std::filesystem::path wordListPath);

  void Form_Load() override;
  void Form_KeyDown(toolkit::KeyCode keyCode, toolkit::ShiftState shift) override;
  void onClick(toolkit::Control& c) override;

  void ComF8_Click();
  void ComTest01_Click();

 private:
  toolkit::FormDesign design() const override;
  void openTraining();

  std::filesystem::path wordListPath_;
};

}  // namespace lookup
