/*
 * Builds a hash index from headword to meaning over a chain of blocks, walking the blocks and
 * their entries in order so that a later entry overwrites an earlier one; each lookup is then a
 * single probe. chainOrder fixes the program's order of the 39 blocks, and standard() builds the
 * index over that order once, on first call. The index holds string views, so the blocks' text
 * must outlive the chain.
 */
#include "dictionary/search_chain.h"

namespace dictionary {

std::span<const Block* const> chainOrder() {
  static const std::array<const Block*, kChainLength> order = {
      &Search_Block_01, &Search_Block_02, &Search_Block_03, &Search_Block_04, &Search_Block_05,
      &Search_Block_06, &Search_Block_07, &Search_Block_08, &Search_Block_09, &Search_Block_10,
      &Search_Block_11, &Search_Block_12, &Search_Block_13, &Search_Block_14, &Search_Block_15,
      &Search_Block_16, &Search_Block_17, &Search_Block_18, &Search_Block_19, &Search_Block_20,
      &Search_Block_21, &Search_Block_22, &Search_Block_23, &Search_Block_24, &Search_Block_25,
      &Search_Block_26, &Search_Block_27, &Search_Block_28, &Search_Block_29, &Search_Block_30,
      &Search_Block_31, &Search_Block_32, &Search_Block_33, &Search_Block_34, &Search_Block_35,
      &Search_Block_36, &Search_Block_37, &Search_Block_38, &Search_Block_39};
  return order;
}

SearchChain::SearchChain(std::span<const Block* const> blocks) {
  for (const Block* block : blocks) {
    for (const Entry& e : block->entries) {
      // If blocks 3 and 7 both hold "run", block 7's meaning stays; entries_ counts duplicates
      // too, so entryCount can exceed the number of distinct headwords.
      last_.insert_or_assign(e.headword, e.meaning);  // a later entry wins
      ++entries_;
    }
  }
}

std::optional<std::u16string_view> SearchChain::lookup(std::u16string_view word) const {
  if (auto it = last_.find(word); it != last_.end()) return it->second;
  return std::nullopt;
}

const SearchChain& SearchChain::standard() {
  static const SearchChain chain(chainOrder());
  return chain;
}

}  // namespace dictionary
