#pragma once

// A word table of full size (12,965 entries in 32 blocks) made of the headwords and meanings
// a benchmark gives it, spread over the blocks in order.

#include <string>
#include <vector>

#include "dictionary/blocks.h"

namespace bench {

constexpr int kEntries = 12965;
constexpr int kBlocks = 32;
constexpr int kWords = 3000;  // the most a pupil can type

struct SyntheticChain {
  std::vector<std::u16string> headwords, meanings;  // kEntries of each, filled by the user
  std::vector<std::vector<dictionary::Entry>> rows;
  std::vector<dictionary::Block> blocks;
  std::vector<const dictionary::Block*> chain;

  // Spreads the entries over the blocks; call once the headwords and meanings are in.
  void build() {
    rows.assign(kBlocks, {});
    for (std::size_t i = 0; i < headwords.size(); ++i) {
      rows[i * kBlocks / headwords.size()].push_back({headwords[i], meanings[i]});
    }
    for (int b = 0; b < kBlocks; ++b) blocks.push_back({b + 1, rows[static_cast<std::size_t>(b)]});
    for (const auto& b : blocks) chain.push_back(&b);
  }
};

}  // namespace bench
