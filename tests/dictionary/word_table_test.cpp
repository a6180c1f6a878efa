/*
 * Checks the standard word table as a whole: the 39 blocks in chain order, and the entry count,
 * first headword and last headword of the 32 filled blocks. It checks the bounds every entry keeps
 * and the blanks and lengths of the meanings. It checks that lookups are exact and case-sensitive,
 * with the last match winning. It also follows typed words through the lookup window into the
 * result list and the word-list file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "dictionary/search_chain.h"
#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "toolkit/cp932.h"
#include "toolkit/program.h"
#include "toolkit/text_file.h"

namespace {

using dictionary::Block;

// Block numbers must run 1 ... 39 in chain order, so chain[i] is block i + 1. The expected table
// below is indexed by that position.
TEST(WordTable, BlocksRunInChainOrderWithTheirEntryCounts) {
  const auto chain = dictionary::chainOrder();
  ASSERT_EQ(chain.size(), 39u);
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i]->number, static_cast<int>(i) + 1);

  // Neighbouring blocks may share a boundary headword: block 3 ends and block 4 begins with
  // lightweight, so a first headword need not differ from the previous block's last.
  struct Expected {
    std::size_t entries;
    std::u16string_view first, last;
  };
  // The two supplement lists and the first name list, the main list a to zoology, the
  // second name list.
  const Expected blocks[] = {
      {336, u"accomplished", u"impossibly"},   {500, u"Abbott", u"Susan"},
      {501, u"Susan", u"lightweight"},        {477, u"lightweight", u"zoological"},
      {400, u"a", u"apparatus"},              {248, u"apparent", u"axis"},
      {450, u"baby", u"brisk"},               {450, u"broad", u"cloud"},
      {450, u"cloudless", u"courthouse"},     {450, u"courtier", u"dilettante"},
      {335, u"diligence", u"dynamo"},         {450, u"each", u"factory"},
      {450, u"factual", u"furlough"},         {329, u"furnace", u"gymnastics"},
      {450, u"h'm", u"illness"},              {450, u"illogical", u"journalistic"},
      {439, u"journey", u"lyrical"},          {450, u"ma", u"motto"},
      {350, u"mouintan-village", u"obviously"}, {399, u"occasion", u"penicillin"},
      {450, u"penicillium", u"priority"},     {400, u"prism", u"reform"},
      {384, u"reformation", u"rye"},          {450, u"sack", u"sideways"},
      {350, u"siege", u"spinach"},            {399, u"spine", u"survival"},
      {450, u"survive", u"tranquillizer"},    {143, u"transact", u"tyre"},
      {450, u"ugliness", u"weakest"},         {305, u"weakly", u"zoology"},
      {450, u"'tis", u"Latimer"},             {370, u"Latin", u"Zeus"}};
  // A row added to or dropped from the table stops the build here, instead of shifting every later
  // block's expectations by one.
  static_assert(std::size(blocks) == 32);
  std::size_t total = 0;
  for (std::size_t i = 0; i < std::size(blocks); ++i) {
    // ASSERT on the count ends the test on a mismatch, so front() and back() are never called on a
    // block whose size is wrong.
    const Block& b = *chain[i];
    ASSERT_EQ(b.entries.size(), blocks[i].entries) << "block " << b.number;
    EXPECT_EQ(b.entries.front().headword, blocks[i].first) << "block " << b.number;
    EXPECT_EQ(b.entries.back().headword, blocks[i].last) << "block " << b.number;
    total += b.entries.size();
  }
  // 12965 is the sum of the 32 counts above, so a block that gains or loses a row fails both its
  // own check and this total.
  EXPECT_EQ(total, 12965u);
  // The last blocks only pass the word on and end the chain.
  for (std::size_t i = 32; i < 39; ++i) EXPECT_TRUE(chain[i]->entries.empty());
}

// Every entry keeps these rules. The headword is non-empty, has no ASCII blank at either end and
// is at most 22 UTF-16 units long. The meaning is at most 112 units long and has no double quote,
// the character the word-list file wraps meanings in. Both fields can be encoded in CP932.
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

// Each meaning is compared whole, so ASCII and ideographic blanks at either end and runs of blanks
// inside must all come through generation unchanged.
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
    // Rows are given 1-based, as the trace messages count them, so the entry is entries[row - 1].
    const auto& e = r.block.entries[r.row - 1];
    EXPECT_EQ(e.headword, r.headword);
    EXPECT_EQ(e.meaning, r.meaning) << "block " << r.block.number << " row " << r.row;
  }
}

// Blanks at either end and long meanings are part of each block's shape: a tool that trims
// lines, or a lost note, shows here first.
TEST(WordTable, BlocksKeepTheirBlanksAndLongMeanings) {
  // Holds the counts for one block: meanings ending with an ASCII blank, meanings ending with an
  // ideographic blank, the 1-based rows whose meaning starts with either kind of blank, and
  // meanings longer than 36 units.
  struct Shape {
    const Block& block;
    int endingWithBlank, endingWithIdeographicBlank;
    std::vector<std::size_t> beginningWithABlank;
    int longerThan36;
  };
  // Only block 1 has meanings ending in an ASCII blank, 207 of them. Its rows 45 and 63 start with
  // a blank; these are the two ultimatum rows that the lookup test relies on.
  const Shape shapes[] = {
      {dictionary::Search_Block_01, 207, 1, {45, 63, 111, 120, 221, 312, 330}, 70},
      {dictionary::Search_Block_02, 0, 1, {79, 243}, 4},
      {dictionary::Search_Block_03, 0, 3, {498}, 18},
      {dictionary::Search_Block_04, 0, 2, {33, 139}, 17},
      {dictionary::Search_Block_05, 0, 10, {}, 90},
      {dictionary::Search_Block_06, 0, 12, {}, 54},
      {dictionary::Search_Block_07, 0, 10, {}, 181},
      {dictionary::Search_Block_08, 0, 15, {}, 90},
      {dictionary::Search_Block_09, 0, 20, {}, 99},
      {dictionary::Search_Block_10, 0, 16, {}, 118},
      {dictionary::Search_Block_11, 0, 11, {}, 84},
      {dictionary::Search_Block_12, 0, 12, {}, 53},
      {dictionary::Search_Block_13, 0, 16, {}, 131},
      {dictionary::Search_Block_14, 0, 6, {}, 72},
      {dictionary::Search_Block_15, 0, 9, {}, 44},
      {dictionary::Search_Block_16, 0, 8, {}, 67},
      {dictionary::Search_Block_17, 0, 6, {}, 120},
      {dictionary::Search_Block_18, 0, 11, {268}, 47},
      {dictionary::Search_Block_19, 0, 1, {}, 43},
      {dictionary::Search_Block_20, 0, 12, {}, 47},
      {dictionary::Search_Block_21, 0, 9, {}, 63},
      {dictionary::Search_Block_22, 0, 9, {}, 57},
      {dictionary::Search_Block_23, 0, 6, {}, 56},
      {dictionary::Search_Block_24, 0, 19, {}, 55},
      {dictionary::Search_Block_25, 0, 22, {}, 57},
      {dictionary::Search_Block_26, 0, 19, {}, 75},
      {dictionary::Search_Block_27, 0, 21, {}, 64},
      {dictionary::Search_Block_28, 0, 6, {}, 18},
      {dictionary::Search_Block_29, 0, 22, {}, 61},
      {dictionary::Search_Block_30, 0, 16, {}, 81},
      {dictionary::Search_Block_31, 0, 11, {}, 65},
      {dictionary::Search_Block_32, 0, 17, {}, 77},
  };
  for (const Shape& s : shapes) {
    int blank = 0, ideographic = 0, longer = 0;
    std::vector<std::size_t> beginning;
    for (std::size_t row = 0; row < s.block.entries.size(); ++row) {
      const std::u16string_view m = s.block.entries[row].meaning;
      // Each bool adds 0 or 1. The two end counts exclude each other because both test the same
      // last character, but a meaning may also count as longer than 36.
      blank += m.ends_with(u' ');
      ideographic += m.ends_with(u'　');
      longer += m.size() > 36;
      // Rows are pushed in ascending order, so the vector equals the expected one only if exactly
      // those rows start with a blank.
      if (m.starts_with(u' ') || m.starts_with(u'　')) beginning.push_back(row + 1);
    }
    SCOPED_TRACE("block " + std::to_string(s.block.number));
    EXPECT_EQ(blank, s.endingWithBlank);
    EXPECT_EQ(ideographic, s.endingWithIdeographicBlank);
    EXPECT_EQ(beginning, s.beginningWithABlank);
    EXPECT_EQ(longer, s.longerThan36);
  }
}

// A lookup finds only the stored headword exactly: a change of case or one added trailing blank
// misses. informent finds the same meaning as informant, so the table holds a row under that
// spelling too.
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
  // Every headword of every block must be found. The last-match rule changes only which meaning
  // comes back, never whether a word is found.
  for (const Block* b : dictionary::chainOrder()) {
    for (const auto& e : b->entries) EXPECT_TRUE(chain.lookup(e.headword)) << b->number;
  }
}

// The last entry in chain order gives the meaning: the main list over the supplement lists,
// the second name list over the first, a later row of a block over an earlier one.
TEST(WordTable, TheLastEntryInChainOrderWins) {
  const auto& chain = dictionary::SearchChain::standard();
  struct Case {
    std::u16string_view word;
    std::optional<std::u16string_view> meaning;
  };
  const Case cases[] = {
      {u"alcoholic", u"大酒飲み，アルコール中毒患者　［複］アルコール性飲料，酒類：　　　　　　　　　　"
                     u"アルコール（性）の，アルコールにつけた，アルコール中毒の"},
      {u"accurate", u"正確な，精密な，まちがいのない"},
      {u"Nancy", u"ナンシー（人名）"},
      {u"firelight", u"暖炉の光，燃える暖炉の明かり"},
      {u"animalport", u""},  // found, with the one empty meaning
      {u"a.m.", u"［ラテン語 ante meridiem の略］午前（= before noon）"},
      {u"A.M.", u"（ante meridiem の略）午前"},
      {u"a.m", std::nullopt},
      {u"aardvark", std::nullopt},
      // Meanings whose printed text held a plain mistake are taught mended.
      {u"p.m.", u"［略］午後（＝Ｐ．Ｍ．）"},
      {u"one-sixth", u"６分の１"},
      {u"employee", u"雇い人，被用者，従業員，使用人　（= employe）"},
      {u"raise", u"上げる，起こす，募集する，調達する，飼育する，育てる　（= lift, feed）"},
      // Its own senses, not those of "further".
      {u"furthest", u"［far の最上級］　最も遠い，いちばん遠くの，最も遠く離れた，最大限の，"
                    u"　　　　　最も遠くに，いちばん遠くまで，最も先へ，最大限に，この上なく遠く"},
  };
  for (const Case& c : cases) {
    const auto found = chain.lookup(c.word);
    // Presence is checked first, and the text only when both sides have one, so a missing word
    // reports one failure rather than two.
    EXPECT_EQ(found.has_value(), c.meaning.has_value()) << toolkit::toUtf8(c.word);
    if (found && c.meaning) {
      EXPECT_EQ(*found, *c.meaning) << toolkit::toUtf8(c.word);
    }
  }
  EXPECT_TRUE(chain.lookup(u"How?"));
  // An earlier row that shares a mended row's text shares the mended text.
  const dictionary::Entry& medicine = dictionary::Search_Block_04.entries[40];
  const dictionary::Entry& oneSixth = dictionary::Search_Block_04.entries[100];
  EXPECT_EQ(medicine.headword, u"medicine");
  EXPECT_EQ(medicine.meaning, u"医学，医術，医薬，内服薬，薬剤，内科");
  EXPECT_EQ(oneSixth.headword, u"one-sixth");
  EXPECT_EQ(oneSixth.meaning, u"６分の１");
}

// The meanings reach the result list and the word-list file through the lookup window.
TEST(WordTable, TypedWordsGiveTheirResultLinesAndRecords) {
  // The real lookup window runs on the standard chain inside a program on a fixed clock; the
  // word-list file goes to a temp path that the test removes at the end.
  const auto path = std::filesystem::temp_directory_path() / "word_table_test_KAEDE_DATA_01.txt";
  toolkit::FixedClock clock;
  toolkit::Program program(clock);
  program.registerForm(windows::LOOKUP, [&](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, path);
  });
  program.show(windows::LOOKUP);
  // Typing a word and pressing Enter queues it, and the start button then looks up every queued
  // word in one run.
  for (std::u16string_view word : {u"advanced", u"the Army"}) {
    program.typeText(word);
    program.pressKey(toolkit::key::Enter);
  }
  program.click("But_START");

  // 96 characters: a first part, 34 ASCII blanks to column 80, and a second part.
  const std::u16string advanced = u"前進した，進んだ，進歩した，高等の，先き走った" + std::u16string(34, u' ') +
                                  u"［advance の過去・過去分詞］前に出る，進む（める），進歩する，昇進する";
  // A meaning longer than 40 units is split after its 39th unit, as the fixture's 40- and 41-unit
  // meanings also show. The 96-unit meaning of advanced gives lines of 39 and 57 units, while 陸軍
  // fits on one line.
  ASSERT_EQ(advanced.size(), 96u);
  auto& w = program.form(windows::LOOKUP);
  EXPECT_EQ(w.control("List1").items,
            (std::vector<std::u16string>{u"advanced", advanced.substr(0, 39), advanced.substr(39),
                                         u"the Army", u"陸軍"}));
  toolkit::TextFileReader file(path);
  std::vector<std::u16string> values;
  while (auto v = file.readValue()) values.push_back(*v);
  // Each record holds four values: the word, the whole meaning, its first 36 units, and 50 units
  // from unit 40. For advanced, units 36 ... 39 appear in neither part; for the two-unit 陸軍 the
  // fourth value is empty. Four 9999 values end the file.
  EXPECT_EQ(values, (std::vector<std::u16string>{u"advanced", advanced, advanced.substr(0, 36),
                                                 advanced.substr(40, 50), u"the Army", u"陸軍", u"陸軍",
                                                 u"", u"9999", u"9999", u"9999", u"9999"}));
  std::filesystem::remove(path);
}

}  // namespace
