#pragma once

// The main function of a benchmark that draws with the Qt view: offscreen unless a platform
// is asked for, with the program's font mapping.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "qtview/qt_view.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qtview::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
