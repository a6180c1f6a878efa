/*
 * Checks that block 31, built by the generator from a tab-separated source, keeps question marks,
 * backslashes, double quotes and ideographic blanks exactly, row by row.
 */
#include <gtest/gtest.h>

#include "dictionary/blocks.h"

namespace {

// generator_marks.tsv, turned into a block by the build's own generator.
TEST(Dictgen, MarksThatNeedEscapingComeThroughUnchanged) {
  const dictionary::Entry expected[] = {
      {u"How?", u"元気?"},
      {u"Really?\?=", u"?\?(?\?)?\?<"},
      {u"back\\slash", u"C:\\KAEDE\\"},
      {u"say \"hi\"", u"～と言う"},
      {u"times", u" 掛ける　× "},
  };
  const auto& block = dictionary::Search_Block_31;
  EXPECT_EQ(block.number, 31);
  ASSERT_EQ(block.entries.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(block.entries[i].headword, expected[i].headword) << "row " << i + 1;
    EXPECT_EQ(block.entries[i].meaning, expected[i].meaning) << "row " << i + 1;
  }
}

}  // namespace
