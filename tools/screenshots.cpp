// Draws every screen of the program offscreen and saves a PNG of each into a folder, for the
// documentation and for a look at the windows without a display.
//
//   screenshots <output folder>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_window.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"
#include "training/training_window.h"

namespace {

bool save(qtview::View& view, const std::string& form, const QString& file) {
  view.sync();
  QApplication::processEvents();
  QWidget* w = view.windowOf(form);
  if (w == nullptr) {
    std::fprintf(stderr, "no window %s\n", form.c_str());
    return false;
  }
  const bool ok = w->grab().save(file);
  std::printf("%s %s\n", ok ? "saved" : "FAILED", file.toLocal8Bit().constData());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshots <output folder>\n");
    return 2;
  }
  QApplication app(argc, argv);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
  qtview::installFontSubstitutions();
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());

  const auto wordList = std::filesystem::temp_directory_path() / "screenshots_KAEDE_DATA_01.txt";
  toolkit::FixedClock clock(u"9:30:00");
  toolkit::Program program(clock);
  program.registerForm(windows::LOOKUP, [&](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_030729>(p, wordList);
  });
  program.registerForm(windows::WORD_LIST, [&](toolkit::Program& p) {
    return std::make_unique<lookup::WORD_MEAN_02>(p, wordList);
  });
  program.registerForm(windows::TRAINING, [&](toolkit::Program& p) {
    return std::make_unique<training::WORD_TRAINING_TEST>(p, wordList);
  });
  qtview::View view(program);

  bool ok = true;
  program.show(windows::LOOKUP);
  program.typeText(u"accomplished");
  ok &= save(view, windows::LOOKUP, out.filePath(QStringLiteral("lookup-input.png")));
  program.pressKey(toolkit::key::Enter);
  for (toolkit::TextView word : {u"abandon", u"beautiful", u"captive", u"library", u"the Army",
                                 u"Nancy", u"Tokyo", u"survive", u"unknownword"}) {
    program.typeText(word);
    program.pressKey(toolkit::key::Enter);
  }
  program.click("But_START");
  ok &= save(view, windows::LOOKUP, out.filePath(QStringLiteral("lookup-result.png")));

  program.show(windows::WORD_LIST);
  program.unload(program.form(windows::LOOKUP));
  ok &= save(view, windows::WORD_LIST, out.filePath(QStringLiteral("word-list.png")));

  // F2 opens the training window on the preview of the words over the first start page.
  program.pressKey(toolkit::key::F2);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-preview.png")));
  // The pages behind it, one key after the other.
  auto& trainingWindow = program.formAs<training::WORD_TRAINING_TEST>(windows::TRAINING);
  program.pressKey(toolkit::key::F1);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-start-page.png")));
  program.pressKey(toolkit::key::F1);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-explanation.png")));
  program.pressKey(toolkit::key::F1);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-course-menu.png")));

  // The first course of the run shows its page over the first question.
  program.pressKey(toolkit::key::F2);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-course-page.png")));
  program.pressKey(toolkit::key::F1);
  program.typeText(u"acc");
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-question.png")));

  // Two wrong answers: the length hint and the notice, then the copy drill.
  program.typeText(u"omplishd");
  program.pressKey(toolkit::key::Enter);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-wrong-answer.png")));
  program.typeText(u"acomplished");
  program.pressKey(toolkit::key::Enter);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-copy-drill.png")));

  // The next question with two presses of the hint key: the answer half struck through.
  program.pressKey(toolkit::key::F4);
  program.pressKey(toolkit::key::F6);
  program.pressKey(toolkit::key::F6);
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-hint.png")));

  // The rest of the block at different speeds, for every mark on the board.
  const char16_t* answeredAt[] = {u"9:30:12", u"9:30:15", u"9:30:24", u"9:30:34"};
  for (const char16_t* time : answeredAt) {
    if (trainingWindow.screenState() == training::WORD_TRAINING_TEST::RESULT_BOARD) break;
    clock.set(time);
    program.typeText(trainingWindow.currentQuestion(training::field::English));
    program.pressKey(toolkit::key::Enter);
  }
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-result-board.png")));
  std::filesystem::remove(wordList);
  return ok ? 0 : 1;
}
