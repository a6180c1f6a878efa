#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dictionary/search_chain.h"
#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "toolkit/cp932.h"
#include "toolkit/program.h"
#include "toolkit/text_file.h"

namespace {

using dictionary::Block;

TEST(WordTable, BlocksRunInChainOrderWithTheirEntryCounts) {
  const auto chain = dictionary::chainOrder();
  ASSERT_EQ(chain.size(), 39u);
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i]->number, static_cast<int>(i) + 1);

  struct Expected {
    std::size_t entries;
    std::u16string_view first, last;
  };
  const Expected blocks[] = {{336, u"accomplished", u"impossibly"},
                             {500, u"Abbott", u"Susan"},
                             {501, u"Susan", u"lightweight"},
                             {477, u"lightweight", u"zoological"}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Block& b = *chain[i];
    ASSERT_EQ(b.entries.size(), blocks[i].entries) << "block " << b.number;
    EXPECT_EQ(b.entries.front().headword, blocks[i].first) << "block " << b.number;
    EXPECT_EQ(b.entries.back().headword, blocks[i].last) << "block " << b.number;
  }
  // The last blocks only pass the word on and end the chain.
  for (std::size_t i = 32; i < 39; ++i) EXPECT_TRUE(chain[i]->entries.empty());
}

TEST(WordTable, EveryEntryIsWholeAndFitsTheCodePage) {
  for (const Block* b : dictionary::chainOrder()) {
    for (std::size_t row = 0; row < b->entries.size(); ++row) {
      const auto& e = b->entries[row];
      SCOPED_TRACE("block " + std::to_string(b->number) + " row " + std::to_string(row + 1));
      EXPECT_FALSE(e.headword.empty());
      EXPECT_NE(e.headword.front(), u' ');
      EXPECT_NE(e.headword.back(), u' ');
      EXPECT_LE(e.headword.size(), 22u);
      EXPECT_LE(e.meaning.size(), 112u);
      EXPECT_EQ(e.meaning.find(u'"'), std::u16string_view::npos);
      EXPECT_TRUE(toolkit::cp932::canEncode(e.headword));
      EXPECT_TRUE(toolkit::cp932::canEncode(e.meaning));
    }
  }
}

TEST(WordTable, QuotedMeaningsKeepEveryBlank) {
  struct Row {
    const Block& block;
    std::size_t row;
    std::u16string_view headword, meaning;
  };
  const Row rows[] = {
      {dictionary::Search_Block_01, 1, u"accomplished",
       u"〈仕事など〉成就した，完成した， 〈事実が〉既成の. (プロではないが)熟達した"},
      {dictionary::Search_Block_01, 12, u"resolution",
       u"決意，決心(したこと),〈…しようとする〉決意,  決断(力), 不屈,a 決議(案) "},
      {dictionary::Search_Block_01, 28, u"retire", u"退職する，退役する, 退く，去る，引きこもる，立ち去る  "},
      {dictionary::Search_Block_01, 45, u"ultimatum", u" 最後の言葉"},
      {dictionary::Search_Block_01, 123, u"multiplication table", u"掛け算九々表　  "},
      {dictionary::Search_Block_01, 320, u"Cromwell",
       u"クロムウェル 《1599‐1658; 英国の軍人･政治家》　【地名】　"},
      {dictionary::Search_Block_02, 33, u"Anglo-Saxons",
       u"アングロサクソン人，アングロサクソン民族，英国系の人，アングロサクソン語　　　　"
       u"アングロサクソン人の，アングロサクソン語の"},
  };
  for (const Row& r : rows) {
    const auto& e = r.block.entries[r.row - 1];
    EXPECT_EQ(e.headword, r.headword);
    EXPECT_EQ(e.meaning, r.meaning) << "block " << r.block.number << " row " << r.row;
  }
}

// Blanks at either end and long meanings are part of each block's shape: a tool that trims
// lines, or a lost note, shows here first.
TEST(WordTable, BlocksKeepTheirBlanksAndLongMeanings) {
  struct Shape {
    const Block& block;
    int endingWithBlank, endingWithIdeographicBlank;
    std::vector<std::size_t> beginningWithABlank;
    int longerThan36;
  };
  const Shape shapes[] = {
      {dictionary::Search_Block_01, 207, 1, {45, 63, 111, 120, 221, 312, 330}, 70},
      {dictionary::Search_Block_02, 0, 1, {79, 243}, 4},
      {dictionary::Search_Block_03, 0, 3, {498}, 18},
      {dictionary::Search_Block_04, 0, 2, {33, 139}, 17},
  };
  for (const Shape& s : shapes) {
    int blank = 0, ideographic = 0, longer = 0;
    std::vector<std::size_t> beginning;
    for (std::size_t row = 0; row < s.block.entries.size(); ++row) {
      const std::u16string_view m = s.block.entries[row].meaning;
      blank += m.ends_with(u' ');
      ideographic += m.ends_with(u'　');
      longer += m.size() > 36;
      if (m.starts_with(u' ') || m.starts_with(u'　')) beginning.push_back(row + 1);
    }
    SCOPED_TRACE("block " + std::to_string(s.block.number));
    EXPECT_EQ(blank, s.endingWithBlank);
    EXPECT_EQ(ideographic, s.endingWithIdeographicBlank);
    EXPECT_EQ(beginning, s.beginningWithABlank);
    EXPECT_EQ(longer, s.longerThan36);
  }
}

TEST(WordTable, LookupsAreExactAndCaseSensitive) {
  const auto& chain = dictionary::SearchChain::standard();
  EXPECT_EQ(chain.lookup(u"the Army"), u"陸軍");
  EXPECT_FALSE(chain.lookup(u"The Army"));
  EXPECT_FALSE(chain.lookup(u"the army"));
  EXPECT_FALSE(chain.lookup(u"the Army "));
  EXPECT_FALSE(chain.lookup(u"multiplication table "));
  EXPECT_TRUE(chain.lookup(u"reverend"));
  EXPECT_EQ(chain.lookup(u"informant"), u"資料提供者");
  EXPECT_EQ(chain.lookup(u"informent"), u"資料提供者");
  // Row 63 repeats row 45 and wins with the same meaning.
  EXPECT_EQ(chain.lookup(u"ultimatum"), u" 最後の言葉");
  for (const Block* b : dictionary::chainOrder()) {
    for (const auto& e : b->entries) EXPECT_TRUE(chain.lookup(e.headword)) << b->number;
  }
}

// The meanings reach the result list and the word-list file through the lookup window.
TEST(WordTable, TypedWordsGiveTheirResultLinesAndRecords) {
  const auto path = std::filesystem::temp_directory_path() / "word_table_test_KAEDE_DATA_01.txt";
  toolkit::FixedClock clock;
  toolkit::Program program(clock);
  program.registerForm(windows::LOOKUP, [&](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, path);
  });
  program.show(windows::LOOKUP);
  for (std::u16string_view word : {u"advanced", u"the Army"}) {
    program.typeText(word);
    program.pressKey(toolkit::key::Enter);
  }
  program.click("But_START");

  // 96 characters: a first part, 34 ASCII blanks to column 80, and a second part.
  const std::u16string advanced = u"前進した，進んだ，進歩した，高等の，先き走った" + std::u16string(34, u' ') +
                                  u"［advance の過去・過去分詞］前に出る，進む（める），進歩する，昇進する";
  ASSERT_EQ(advanced.size(), 96u);
  auto& w = program.form(windows::LOOKUP);
  EXPECT_EQ(w.control("List1").items,
            (std::vector<std::u16string>{u"advanced", advanced.substr(0, 39), advanced.substr(39),
                                         u"the Army", u"陸軍"}));
  toolkit::TextFileReader file(path);
  std::vector<std::u16string> values;
  while (auto v = file.readValue()) values.push_back(*v);
  EXPECT_EQ(values, (std::vector<std::u16string>{u"advanced", advanced, advanced.substr(0, 36),
                                                 advanced.substr(40, 50), u"the Army", u"陸軍", u"陸軍",
                                                 u"", u"9999", u"9999", u"9999", u"9999"}));
  std::filesystem::remove(path);
}

}  // namespace
