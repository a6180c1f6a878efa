/*
 * Gives the lookup window tests a shared setup. Each test gets its own empty temp folder, named
 * after the test, with a word-list path inside it. A program on a fixed clock has a lookup window
 * and a word-list window that both use that path. The lookup window searches a small hand-made
 * chain instead of the full table, so the tests fix their own meanings.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dictionary/search_chain.h"
#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_window.h"
#include "toolkit/program.h"

namespace lookup_test {

namespace fs = std::filesystem;

// A meaning of n characters: Japanese text, with the character number marked every tenth.
inline std::u16string meaningOf(std::size_t n) {
  std::u16string m;
  // Every tenth unit is the full-width digit of the tens place: in meaningOf(41) unit 10 is １ and
  // unit 40 is ４, so a split point can be read off the text.
  for (std::size_t i = 1; i <= n; ++i) m.push_back(i % 10 == 0 ? u'０' + static_cast<char16_t>(i / 10 % 10) : u'語');
  return m;
}

// A small chain standing in for the word table, so that the window tests fix their own
// meanings.
inline const dictionary::SearchChain& testChain() {
  static const std::u16string m36 = meaningOf(36), m40 = meaningOf(40), m41 = meaningOf(41),
                              m90 = meaningOf(90), m112 = meaningOf(112);
  static const dictionary::Entry first[] = {
      {u"apple", u"りんご"}, {u"short", m36}, {u"forty", m40}, {u"fortyone", m41},
      {u"ninety", m90}, {u"long", m112}, {u"comma", u"a, b, c"}, {u"apple", u"りんご，リンゴ"}};
  static const dictionary::Entry second[] = {{u"Apple", u"アップル社"}};
  static const dictionary::Block a{1, first}, b{2, second};
  static const dictionary::Block* blocks[] = {&a, &b};
  static const dictionary::SearchChain chain(blocks);
  return chain;
}

class LookupFixture : public ::testing::Test {
 protected:
  // The folder is removed before it is made, so files left by an earlier run of the same test
  // never leak in.
  LookupFixture() {
    dir = fs::temp_directory_path() /
          ("lookup_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = dir / "KAEDE_DATA_01.txt";
    // The factories capture this and read path only when the window is made, so a test that
    // changes path before opening the window gets the new one.
    program.registerForm(windows::LOOKUP, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, path, testChain());
    });
    program.registerForm(windows::WORD_LIST, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_02>(p, path);
    });
  }
  ~LookupFixture() override { fs::remove_all(dir); }

  lookup::WORD_MEAN_030729& openLookup() {
    program.show(windows::LOOKUP);
    return program.formAs<lookup::WORD_MEAN_030729>(windows::LOOKUP);
  }
  void enter(std::u16string_view word) {
    program.typeText(word);
    program.pressKey(toolkit::key::Enter);
  }
  std::string fileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void writeFile(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

  fs::path dir, path;
  toolkit::FixedClock clock;
  toolkit::Program program{clock};
};

}  // namespace lookup_test
