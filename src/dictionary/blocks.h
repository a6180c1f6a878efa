#pragma once

#include <array>
#include <span>
#include <string_view>

namespace dictionary {

// One row of the word table: an English headword and its Japanese meaning.
struct Entry {
  std::u16string_view headword;
  std::u16string_view meaning;
};

// One search block: its number in the chain and its entries in table order.
struct Block {
  int number;
  std::span<const Entry> entries;
};

extern const Block Search_Block_01, Search_Block_02, Search_Block_03, Search_Block_04,
    Search_Block_05, Search_Block_06, Search_Block_07, Search_Block_08, Search_Block_09,
    Search_Block_10, Search_Block_11, Search_Block_12, Search_Block_13, Search_Block_14,
    Search_Block_15, Search_Block_16, Search_Block_17, Search_Block_18, Search_Block_19,
    Search_Block_20, Search_Block_21, Search_Block_22, Search_Block_23, Search_Block_24,
    Search_Block_25, Search_Block_26, Search_Block_27, Search_Block_28, Search_Block_29,
    Search_Block_30, Search_Block_31, Search_Block_32, Search_Block_33, Search_Block_34,
    Search_Block_35, Search_Block_36, Search_Block_37, Search_Block_38, Search_Block_39;

constexpr std::size_t kChainLength = 39;

// The 39 blocks in the order a lookup runs through them.
std::span<const Block* const> chainOrder();

}  // namespace dictionary
