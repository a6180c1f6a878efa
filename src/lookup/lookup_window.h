#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "dictionary/search_chain.h"
#include "toolkit/program.h"

namespace lookup {

// The window the program opens with: the pupil types words, one per Enter, and starts the
// search; the result list shows every word with its meaning and the word list is saved.
// It is in result mode exactly when the result list stands at Top 100.
class WORD_MEAN_030729 final : public toolkit::Form {
 public:
  static constexpr std::int16_t ARRAY_BOUND = 3000;

  WORD_MEAN_030729(toolkit::Program& program, std::filesystem::path wordListPath,
                   const dictionary::SearchChain& chain = dictionary::SearchChain::standard());

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(toolkit::KeyCode keyCode, toolkit::ShiftState shift) override;
  void onClick(toolkit::Control& c) override;

  void But_START_Click();
  void ComF8_Click();
  void ComTest01_Click();

  std::int16_t searchCount() const { return Search_Count; }
  const toolkit::Text& searchWord(std::int16_t n) const { return Search_Words.at(checked(n)); }
  const toolkit::Text& searchMean(std::int16_t n) const { return Search_Means.at(checked(n)); }

 private:
  toolkit::FormDesign design() const override;

  bool inResultMode() const;
  void openTraining();
  void addTypedWord();
  // Looks the current word up through the whole chain of search blocks.
  void Search_Block_01();
  void Save_Word_List();
  static std::size_t checked(std::int16_t index);

  std::filesystem::path wordListPath_;
  const dictionary::SearchChain& chain_;

  // The pupil's words are kept in input order from element 1; element 0 stays empty.
  std::vector<toolkit::Text> Search_Words = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::vector<toolkit::Text> Search_Means = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::int16_t Search_Count = 0;
  std::int16_t Search_No = 0;
};

}  // namespace lookup
