#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "dictionary/blocks.h"

namespace dictionary {

// Looks a word up in a chain of blocks. The result is the meaning of the last entry, in
// chain order, whose headword equals the word exactly (case and blanks count); a word that
// matches no entry has no result. The index is built once, so a lookup costs one hash
// probe instead of a pass over every entry.
class SearchChain {
 public:
  explicit SearchChain(std::span<const Block* const> blocks);

  std::optional<std::u16string_view> lookup(std::u16string_view word) const;
  std::size_t entryCount() const { return entries_; }

  // The program's own chain, built on first use.
  static const SearchChain& standard();

 private:
  std::unordered_map<std::u16string_view, std::u16string_view> last_;
  std::size_t entries_ = 0;
};

}  // namespace dictionary
