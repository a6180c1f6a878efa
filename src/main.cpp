// The study program: word lookup, word list and memorization training.

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_file.h"
#include "lookup/word_list_window.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"
#include "training/training_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  program.setMessageSink([](const toolkit::Text& message) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("ワードみつけ隊 ソフト"),
                    QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  });

  program.show(windows::LOOKUP);
  view.sync();
  if (program.ended()) return program.exitCode();
  return QApplication::exec();
}
