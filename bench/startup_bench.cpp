// From the start of the program to its first window on screen: the program object, the
// lookup window's load, the Qt widgets and the first paint (offscreen).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"

namespace {

void BM_StartToFirstWindow(benchmark::State& state) {
  toolkit::FixedClock clock;
  for (auto _ : state) {
    toolkit::Program program(clock);
    program.registerForm(windows::LOOKUP, [](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, "/nonexistent/KAEDE_DATA_01.txt");
    });
    qtview::View view(program);
    program.show(windows::LOOKUP);
    view.sync();
    QWidget* w = view.windowOf(windows::LOOKUP);
    benchmark::DoNotOptimize(w->grab());  // painted once
  }
}
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond);

// The word table's index, built on the first search.
void BM_FirstUseOfTheWordTable(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(dictionary::SearchChain(dictionary::chainOrder()));
  }
}
BENCHMARK(BM_FirstUseOfTheWordTable)->Unit(benchmark::kMillisecond);

}  // namespace

#include "qt_bench_main.h"
