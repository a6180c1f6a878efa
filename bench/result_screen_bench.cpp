// What the pupil waits for after clicking 検索開始 with 3,000 words of long meanings: the
// search run alone (the windows' model) and the search run up to the painted result screen
// (the Qt view, offscreen), measured in the same process, with the peak memory after it.
//
// The word table is synthetic but of full size (12,965 entries in 32 blocks); its meanings
// are as long as the longest real ones, 85 characters on average, so the running text of the
// result screen holds about 300,000 characters.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/search_chain.h"
#include "synthetic_chain.h"
#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"

namespace {

using bench::kEntries;
using bench::kWords;

struct LongMeaningTable : bench::SyntheticChain {
  std::vector<std::u16string> words;  // 3,000 different headwords

  LongMeaningTable() {
    static const std::u16string gloss = u"意味，語義，わけ，内容，趣旨，意図，（言葉の）意義：　意味する，表す";
    for (int i = 0; i < kEntries; ++i) {
      headwords.push_back(u"word" + toolkit::fromUtf8(std::to_string(i)));
      // 58 to 112 characters, 85 on average.
      const std::size_t length = 58 + static_cast<std::size_t>(i * 37 % 55);
      std::u16string m;
      while (m.size() < length) m += gloss;
      m.resize(length);
      meanings.push_back(std::move(m));
    }
    build();
    for (int i = 0; i < kWords; ++i) words.push_back(headwords[static_cast<std::size_t>(i * 4)]);
  }
};

const LongMeaningTable& table() {
  static const LongMeaningTable t;
  return t;
}

double peakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A program with the lookup window and the 3,000 words typed, ready for the click.
struct Session {
  explicit Session(const dictionary::SearchChain& chain) {
    program.registerForm(windows::LOOKUP, [&chain, this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, path, chain);
    });
  }
  ~Session() { std::filesystem::remove(path); }
  void typeWords() {
    auto& w = program.form(windows::LOOKUP);
    for (const auto& word : table().words) {
      w.control("Text1").text = word;
      program.pressKey(toolkit::key::Enter);
    }
  }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / "result_screen_bench_KAEDE_DATA_01.txt";
  toolkit::FixedClock clock;
  toolkit::Program program{clock};
};

// The same, drawn by the Qt view: the input screen with the words typed is on screen.
struct DrawnSession : Session {
  explicit DrawnSession(const dictionary::SearchChain& chain) : Session(chain), view(program) {
    program.show(windows::LOOKUP);
    view.sync();
    typeWords();
    view.sync();
    QApplication::processEvents();
  }
  QPushButton* startButton() {
    return qobject_cast<QPushButton*>(view.widgetOf(program.form(windows::LOOKUP).control("But_START")));
  }
  qtview::View view;
};

// Counts the paint events a window and its children receive.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double modelOnlyRun(const dictionary::SearchChain& chain) {
  Session s(chain);
  s.program.show(windows::LOOKUP);
  s.typeWords();
  const auto start = std::chrono::steady_clock::now();
  s.program.click("But_START");
  return millisecondsSince(start);
}

double clickToPaintedRun(const dictionary::SearchChain& chain) {
  DrawnSession s(chain);
  QWidget* window = s.view.windowOf(windows::LOOKUP);
  QPushButton* start = s.startButton();
  PaintCounter counter;
  window->installEventFilter(&counter);

  const auto t0 = std::chrono::steady_clock::now();
  start->click();  // the search run, then the view brought up to date
  while (counter.paints == 0) QApplication::processEvents();
  const double ms = millisecondsSince(t0);
  window->removeEventFilter(&counter);
  return ms;
}

void BM_ResultScreenAfter3000LongMeanings(benchmark::State& state) {
  const dictionary::SearchChain chain(table().chain);
  double model = 0, painted = 0;
  for (auto _ : state) {
    const double m = modelOnlyRun(chain);
    const double p = clickToPaintedRun(chain);
    model += m;
    painted += p;
    state.SetIterationTime(p / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["model_ms"] = model / n;
  state.counters["painted_ms"] = painted / n;
  state.counters["ratio"] = painted / model;
  state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_ResultScreenAfter3000LongMeanings)->UseManualTime()->Unit(benchmark::kMillisecond);

// The search run alone, as the benchmark library times it, for a steadier figure.
void BM_SearchRunAlone(benchmark::State& state) {
  const dictionary::SearchChain chain(table().chain);
  for (auto _ : state) state.SetIterationTime(modelOnlyRun(chain) / 1000.0);
}
BENCHMARK(BM_SearchRunAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

// What every later key or click costs the view once the result screen is up: bringing the
// widgets up to date with a window that holds 12,000 list lines and the running text.
void BM_SyncAfterTheResultScreen(benchmark::State& state) {
  const dictionary::SearchChain chain(table().chain);
  DrawnSession s(chain);
  s.startButton()->click();
  QApplication::processEvents();
  for (auto _ : state) s.view.sync();
}
BENCHMARK(BM_SyncAfterTheResultScreen)->Unit(benchmark::kMicrosecond);

// The keys of the result screen, each from the key press to its painted screen: Tab through
// every stop of the window (the running text under the list among them), then PageDown and
// Ctrl+End in the running text. Reports the slowest key of each kind against the search run
// alone, measured in the same process.
void BM_ResultScreenKeys(benchmark::State& state) {
  const dictionary::SearchChain chain(table().chain);
  double model = 0, tabWorst = 0, pageDownWorst = 0, ctrlEnd = 0;
  for (auto _ : state) {
    model += modelOnlyRun(chain);
    DrawnSession s(chain);
    s.startButton()->click();
    QApplication::processEvents();
    auto& form = s.program.form(windows::LOOKUP);

    // One key to the focused widget, as the keyboard gives it, and everything it sets off
    // painted.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      const auto t0 = std::chrono::steady_clock::now();
      QWidget* target = QApplication::focusWidget();
      QKeyEvent down(QEvent::KeyPress, key, modifiers);
      QApplication::sendEvent(target, &down);
      QKeyEvent up(QEvent::KeyRelease, key, modifiers);
      QApplication::sendEvent(QApplication::focusWidget(), &up);
      QApplication::processEvents();
      return millisecondsSince(t0);
    };
    double worstTab = 0, worstPage = 0, end = 0;
    const toolkit::Control& running = form.control("Tex_KETSUKA");
    const std::size_t stops = form.tabOrder().size();
    for (std::size_t i = 0; i < stops; ++i) {
      worstTab = std::max(worstTab, press(Qt::Key_Tab));
      if (form.focused() == &running && worstPage == 0) {
        for (int page = 0; page < 20; ++page) worstPage = std::max(worstPage, press(Qt::Key_PageDown));
        end = press(Qt::Key_End, Qt::ControlModifier);
      }
    }
    tabWorst += worstTab;
    pageDownWorst += worstPage;
    ctrlEnd += end;
    state.SetIterationTime(worstTab / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["model_ms"] = model / n;
  state.counters["tab_worst_ms"] = tabWorst / n;
  state.counters["pagedown_worst_ms"] = pageDownWorst / n;
  state.counters["ctrl_end_ms"] = ctrlEnd / n;
  state.counters["worst_ratio"] = std::max({tabWorst, pageDownWorst, ctrlEnd}) / model;
  state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_ResultScreenKeys)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include "qt_bench_main.h"
