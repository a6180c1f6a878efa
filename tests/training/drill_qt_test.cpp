// The whole program end to end, as the pupil meets it: the three real windows over the real
// word table, drawn by the Qt view on Qt's offscreen platform, driven by Qt key events.
// A search, F2 to the training window, its pages, a course of five questions answered by
// typing the words, the result board, and F8 there ending the program.

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <string>
#include <filesystem>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_window.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"
#include "training/training_window.h"

class DrillQtTest : public QObject {
  Q_OBJECT

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / "drill_qt_test_KAEDE.txt";
  toolkit::FixedClock clock_{u"9:00:00"};
  std::unique_ptr<toolkit::Program> program_;
  std::unique_ptr<qtview::View> view_;

  // The window on show must be the active one, so that keys reach its focused widget.
  bool activate() {
    view_->sync();
    QWidget* window = view_->windowOf(program_->activeForm()->name());
    if (window == nullptr) return false;
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
  }
  QWidget* focusWidget() { return QApplication::focusWidget(); }
  void press(Qt::Key key) { QTest::keyClick(focusWidget(), key); }
  void type(const QString& text) {
    for (QChar ch : text) QTest::keyClick(focusWidget(), ch.toLatin1());
  }
  training::WORD_TRAINING_TEST& training() {
    return program_->formAs<training::WORD_TRAINING_TEST>(windows::TRAINING);
  }

 private slots:
  void init() {
    program_ = std::make_unique<toolkit::Program>(clock_);
    program_->registerForm(windows::LOOKUP, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, path_);
    });
    program_->registerForm(windows::WORD_LIST, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_02>(p, path_);
    });
    program_->registerForm(windows::TRAINING, [this](toolkit::Program& p) {
      return std::make_unique<training::WORD_TRAINING_TEST>(p, path_);
    });
    view_ = std::make_unique<qtview::View>(*program_);
  }
  void cleanup() {
    view_.reset();
    program_.reset();
    std::filesystem::remove(path_);
  }

  void searchThenDrillACourseAndEndFromTheBoard() {
    using training::WORD_TRAINING_TEST;
    qtview::installFontSubstitutions();
    program_->show(windows::LOOKUP);
    QVERIFY(activate());

    const QStringList words = {"accomplished", "captive", "the Army", "junior", "senior"};
    for (const QString& word : words) {
      type(word);
      press(Qt::Key_Return);
    }
    auto& lookupWindow = program_->formAs<lookup::WORD_MEAN_030729>(windows::LOOKUP);
    QCOMPARE(lookupWindow.searchCount(), 5);
    QTest::mouseClick(view_->widgetOf(lookupWindow.control("But_START")), Qt::LeftButton);
    for (std::int16_t n = 1; n <= 5; ++n) QVERIFY(!lookupWindow.searchMean(n).empty());

    press(Qt::Key_F2);
    QVERIFY(!lookupWindow.isLoaded());
    QVERIFY(view_->windowOf(windows::LOOKUP) == nullptr);
    QVERIFY(activate());
    auto& w = training();
    QCOMPARE(w.screenState(), WORD_TRAINING_TEST::PREVIEW);
    auto* answerBox = qobject_cast<QLineEdit*>(view_->widgetOf(w.control("Text_Answer_01")));
    QVERIFY(answerBox != nullptr);
    QCOMPARE(focusWidget(), answerBox);

    // The preview, the start page, the explanation page, the course menu, course 2's page.
    const std::int16_t pages[] = {WORD_TRAINING_TEST::START_PAGE, WORD_TRAINING_TEST::EXPLANATION_PAGE,
                                  WORD_TRAINING_TEST::COURSE_MENU};
    for (std::int16_t page : pages) {
      press(Qt::Key_F1);
      QCOMPARE(w.screenState(), page);
    }
    press(Qt::Key_F2);
    QCOMPARE(w.screenState(), WORD_TRAINING_TEST::COURSE_PAGE);
    QCOMPARE(view_->widgetOf(w.control("Pic_Course_02"))->y(), 350 / 15);
    press(Qt::Key_F1);
    QCOMPARE(w.screenState(), WORD_TRAINING_TEST::TRAINING);
    QCOMPARE(view_->widgetOf(w.control("Pic_Course_02"))->geometry().bottom() < 0, true);

    // Five questions in the order of the file, each answered by typing its word.
    int second = 0;
    for (std::int16_t n = 1; n <= 5; ++n) {
      const toolkit::Text& meaning = w.control("Lab_Japanese01").text;
      QVERIFY(!meaning.empty());
      QCOMPARE(lookupWindow.searchMean(n).substr(0, meaning.size()), meaning);
      type(words[n - 1]);
      QCOMPARE(answerBox->text(), words[n - 1]);
      second += 2;
      clock_.set(toolkit::fromUtf8((second < 10 ? "9:00:0" : "9:00:") + std::to_string(second)));
      press(Qt::Key_Return);
      if (n < 5) QCOMPARE(answerBox->text(), QString());
    }

    // The result board with a fast time for every word.
    QCOMPARE(w.screenState(), WORD_TRAINING_TEST::RESULT_BOARD);
    QCOMPARE(view_->widgetOf(w.control("Pic_Result_Board01"))->y(), 350 / 15);
    for (int row = 1; row <= 5; ++row) {
      QCOMPARE(w.control("Lab_Risult_English", row).text, words[row - 1].toStdU16String());
      QCOMPARE(w.control("Lab_Risult_Time_New", row).text, std::u16string(u"◎ 2 秒"));
      QCOMPARE(w.control("Lab_Risult_Time_Comment", row).text, std::u16string(u" あと２回！"));
    }
    press(Qt::Key_F8);
    QVERIFY(program_->ended());
    QVERIFY(view_->windowOf(windows::TRAINING) == nullptr);
  }
};

QTEST_MAIN(DrillQtTest)
#include "drill_qt_test.moc"
