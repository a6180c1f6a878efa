/*
 * Builds a four-block chain by hand, one block of it empty, and checks the chain's search. Lookup
 * returns the meaning of the last matching entry in chain order and compares keys exactly, with no
 * folding of case, blanks or width. The entry count runs over every block.
 */
#include <gtest/gtest.h>

#include "dictionary/search_chain.h"

namespace {

using dictionary::Block;
using dictionary::Entry;

TEST(SearchChain, LastMatchInChainOrderWinsAndKeysAreExact) {
  const Entry first[] = {{u"cat", u"ねこ"}, {u"dog", u"犬"}, {u"cat", u"ネコ"}, {u"A.M.", u"午前"}};
  const Entry second[] = {{u"dog", u"いぬ"}};
  const Entry third[] = {{u"a.m.", u"午前（小文字）"}};
  const Block a{1, first}, b{2, second}, c{3, third}, empty{4, {}};
  // The empty block sits between b and c in the chain, so every lookup that reaches c passes over
  // a block with no rows.
  const Block* chain[] = {&a, &b, &empty, &c};
  const dictionary::SearchChain search(chain);

  struct Case {
    std::u16string_view word;
    std::optional<std::u16string_view> meaning;
  };
  for (const Case& k : {Case{u"cat", u"ネコ"},  // the later row of the same block
                        Case{u"dog", u"いぬ"},  // the later block
                        Case{u"A.M.", u"午前"}, Case{u"a.m.", u"午前（小文字）"},
                        Case{u"Cat", std::nullopt}, Case{u"cat ", std::nullopt},
                        Case{u" cat", std::nullopt}, Case{u"ｃａｔ", std::nullopt},
                        Case{u"", std::nullopt}}) {
    EXPECT_EQ(search.lookup(k.word), k.meaning) << std::string(k.word.begin(), k.word.end()).size();
  }
  // 6 is 4 + 1 + 0 + 1: the repeated cat counts twice and the empty block adds nothing.
  EXPECT_EQ(search.entryCount(), 6u);
}

}  // namespace
