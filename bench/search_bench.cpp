// The search run over 3,000 words against a word table of full size (12,965 entries in 32
// blocks), through the index the program uses and through a pass over every entry per word.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/search_chain.h"
#include "synthetic_chain.h"
#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "toolkit/program.h"

namespace {

using bench::kEntries;
using bench::kWords;

struct SyntheticTable : bench::SyntheticChain {
  std::vector<std::u16string> words;  // what the pupil types: most found, some not

  SyntheticTable() {
    for (int i = 0; i < kEntries; ++i) {
      // Some headwords repeat, as in the real table, so that the last entry must win.
      const int key = i % 12588;
      headwords.push_back(u"word" + toolkit::fromUtf8(std::to_string(key * 7919 % 100003)));
      meanings.push_back(u"意味，語義，わけ　" + toolkit::fromUtf8(std::to_string(i)));
    }
    build();
    for (int i = 0; i < kWords; ++i) {
      words.push_back(i % 10 == 9 ? u"missing" + toolkit::fromUtf8(std::to_string(i))
                                  : headwords[static_cast<std::size_t>(i * 4 % kEntries)]);
    }
  }
};

const SyntheticTable& table() {
  static const SyntheticTable t;
  return t;
}

// The reference: every entry of every block compared with the word, the last match winning.
std::u16string_view scanEveryEntry(const std::vector<const dictionary::Block*>& chain,
                                   std::u16string_view word, std::u16string_view previous) {
  std::u16string_view meaning = previous;
  for (const auto* block : chain) {
    for (const auto& e : block->entries) {
      if (e.headword == word) meaning = e.meaning;
    }
  }
  return meaning;
}

void BM_LookupThroughIndex(benchmark::State& state) {
  const auto& t = table();
  const dictionary::SearchChain chain(t.chain);
  for (auto _ : state) {
    for (const auto& w : t.words) benchmark::DoNotOptimize(chain.lookup(w));
  }
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_LookupThroughIndex)->Unit(benchmark::kMillisecond);

void BM_LookupScanningEveryEntry(benchmark::State& state) {
  const auto& t = table();
  for (auto _ : state) {
    for (const auto& w : t.words) benchmark::DoNotOptimize(scanEveryEntry(t.chain, w, {}));
  }
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_LookupScanningEveryEntry)->Unit(benchmark::kMillisecond);

void BM_BuildIndex(benchmark::State& state) {
  const auto& t = table();
  for (auto _ : state) benchmark::DoNotOptimize(dictionary::SearchChain(t.chain));
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// The whole search run of the lookup window: look-ups, result list, running text and the
// word-list file.
void BM_SearchRunOfTheLookupWindow(benchmark::State& state) {
  const auto& t = table();
  const dictionary::SearchChain chain(t.chain);
  const auto path = std::filesystem::temp_directory_path() / "search_bench_KAEDE_DATA_01.txt";
  toolkit::FixedClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    toolkit::Program program(clock);
    program.registerForm(windows::LOOKUP, [&](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, path, chain);
    });
    program.show(windows::LOOKUP);
    auto& w = program.form(windows::LOOKUP);
    for (const auto& word : t.words) {
      w.control("Text1").text = word;
      program.pressKey(toolkit::key::Enter);
    }
    state.ResumeTiming();
    program.click("But_START");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SearchRunOfTheLookupWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
