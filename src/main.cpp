// The study program: word lookup, word list and memorization training.

#include <QApplication>
#include <QStyleFactory>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_file.h"
#include "lookup/word_list_window.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"
#include "training/training_window.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kNoDesktopExitCode = 1;
constexpr const char* kNoDesktopMessage =
    "ワードみつけ隊 ソフト: 画面を開けません。デスクトップの画面で起動してください。\n"
    "This program needs a desktop session: no display could be opened "
    "(is DISPLAY or WAYLAND_DISPLAY set to a running display?).\n";

QtMessageHandler qtHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldBack;

// While the application connects to the desktop, Qt's own words are held back: without a
// display its last one is fatal, and the pupil's or teacher's terminal gets ours instead of
// an abort.
void onStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    heldBack.push_back({type, message});
    return;
  }
  // The fatal message itself is left out: its advice to reinstall does not apply.
  std::fputs(kNoDesktopMessage, stderr);
  for (const auto& [_, reason] : heldBack) std::fprintf(stderr, "  Qt: %s\n", qPrintable(reason));
  std::fflush(stderr);
  std::_Exit(kNoDesktopExitCode);
}

}  // namespace

int main(int argc, char** argv) {
  qtHandler = qInstallMessageHandler(onStartupMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtHandler);
  for (const auto& [type, message] : heldBack) qt_message_output(type, QMessageLogContext(), message);
  heldBack.clear();
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
  qtview::installFontSubstitutions();

  toolkit::SystemClock clock;
  toolkit::Program program(clock);
  const auto path = lookup::wordListPath();
  program.registerForm(windows::LOOKUP, [path](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, path);
  });
  program.registerForm(windows::WORD_LIST, [path](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_02>(p, path);
  });
  program.registerForm(windows::TRAINING, [path](toolkit::Program& p) {
    return std::make_unique<training::WORD_TRAINING_TEST>(p, path);
  });

  qtview::View view(program);
  program.setMessageSink(qtview::showMessageBox);

  program.show(windows::LOOKUP);
  view.sync();
  if (program.ended()) return program.exitCode();
  return QApplication::exec();
}
