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
  for (toolkit::TextView word : {u"captive", u"the Army", u"Nancy", u"Cromwell", u"ultimatum",
                                 u"resolution", u"lightweight", u"zoological", u"unknownword"}) {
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
  // The pages behind it, laid out the way the screen keys lead from one to the next.
  auto& trainingWindow = program.formAs<training::WORD_TRAINING_TEST>(windows::TRAINING);
  trainingWindow.control("Pic_Result_Board01").top = -11350;
  trainingWindow.Show_Start_Menu();
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-start-page.png")));
  trainingWindow.control("Pic_Start_MENU").top = -100000;
  trainingWindow.Show_Explanation_Page();
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-explanation.png")));
  trainingWindow.control("Pic_Start1_MENU").top = -100000;
  trainingWindow.Show_Course_Menu();
  ok &= save(view, windows::TRAINING, out.filePath(QStringLiteral("training-course-menu.png")));
  std::filesystem::remove(wordList);
  return ok ? 0 : 1;
}
