// The view on a real X server (a new Xvfb, see on_xvfb.sh), with keys held down through
// xdotool as a pupil holds them: the server repeats them on its own clock and Qt's X11 plugin
// reads them on a thread of its own. What goes wrong there goes wrong now and then, so each
// hold is done several times.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "lookup/word_list_window.h"
#include "qtview/qt_view.h"
#include "qtview/xcb_xkb.h"
#include "toolkit/program.h"
#include "training/training_window.h"

namespace {

struct KeyCount {
  int presses = 0;
  int releases = 0;
  int markedAsRepeats = 0;
};

// Counts the key events that reach the program's windows from the X server, once each.
class KeyCounter final : public QObject {
 public:
  std::map<int, KeyCount> counts;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) && watched->isWindowType()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      KeyCount& count = counts[key->key()];
      ++(press ? count.presses : count.releases);
      if (key->isAutoRepeat()) ++count.markedAsRepeats;
    }
    return false;
  }
};

}  // namespace

class X11ViewTest : public QObject {
  Q_OBJECT

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / "x11_view_test_KAEDE.txt";
  toolkit::FixedClock clock_{u"9:00:00"};
  std::unique_ptr<toolkit::Program> program_;
  std::unique_ptr<qtview::View> view_;
  KeyCounter keys_;

  // The program as it starts: its three windows, the view and the lookup window, active with
  // the focus in its input box.
  bool start() {
    view_.reset();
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
    program_->setMessageSink(qtview::showMessageBox);
    program_->show(windows::LOOKUP);
    view_->sync();
    return QTest::qWaitForWindowActive(view_->windowOf(windows::LOOKUP)) &&
           QApplication::focusWidget() == widget("Text1");
  }
  lookup::WORD_MEAN_030729& lookupWindow() {
    return program_->formAs<lookup::WORD_MEAN_030729>(windows::LOOKUP);
  }
  QWidget* widget(const char* name) { return view_->widgetOf(program_->activeForm()->control(name)); }
  static void enterWord(const QString& word) {
    for (QChar ch : word) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  // A key pressed through the X server, held down for a second and let go, by xdotool.
  struct Hold {
    Qt::Key key;
    KeyCount before;  // the key's events until the hold
    std::unique_ptr<QProcess> xdotool = std::make_unique<QProcess>();
  };
  Hold hold(const char* name, Qt::Key key) {
    Hold h{key, keys_.counts[key]};
    h.xdotool->start(QStringLiteral("xdotool"),
                     {QStringLiteral("keydown"), QString::fromLatin1(name), QStringLiteral("sleep"),
                      QStringLiteral("1"), QStringLiteral("keyup"), QString::fromLatin1(name)});
    return h;
  }
  // Runs the event loop as the program does, woken at once by each event that comes, until
  // the condition holds or the time is up. (QTest::qWaitFor sleeps between its rounds of
  // events, so a held key's events would be queued long before they were handled.)
  static bool runUntil(const std::function<bool()>& done, int milliseconds) {
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    connect(&check, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    check.start();
    if (!done()) loop.exec();
    return done();
  }
  // Waits until the held key is up again and its release has reached the program; returns
  // the key events that came from it.
  KeyCount letGo(const Hold& h) {
    QProcess& xdotool = *h.xdotool;
    if (!xdotool.waitForStarted() ||
        !runUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, 10000) ||
        xdotool.exitCode() != 0) {
      qWarning("xdotool failed: %s", xdotool.readAllStandardError().constData());
      return {};
    }
    // The release comes through after xdotool has ended; so may whatever it sets off.
    if (runUntil([&] { return keys_.counts[h.key].releases > h.before.releases; }, 5000)) {
      QTest::qWait(100);
    }
    const KeyCount& now = keys_.counts[h.key];
    return {now.presses - h.before.presses, now.releases - h.before.releases,
            now.markedAsRepeats - h.before.markedAsRepeats};
  }
  // A held key comes as presses, none marked as a repeat, and one release.
  static void checkHeld(const KeyCount& held) {
    QVERIFY2(held.presses >= 10, qPrintable(QStringLiteral("%1 presses").arg(held.presses)));
    QCOMPARE(held.releases, 1);
    QCOMPARE(held.markedAsRepeats, 0);
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "runs on an X server: tests/qtview/on_xvfb.sh starts one");
    qtview::installFontSubstitutions();
    qApp->installEventFilter(&keys_);
  }
  void cleanup() {
    view_.reset();
    program_.reset();
    std::filesystem::remove(path_);
  }

  // The program's own connection asks for detectable autorepeat; read back from the server.
  void theViewAsksTheServerForDetectableAutorepeat() {
    QVERIFY(start());
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 != nullptr && x11->connection() != nullptr);
    xcb_connection_t* connection = x11->connection();
    xcb_generic_error_t* error = nullptr;
    xcb_xkb_per_client_flags_reply_t* flags = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0), &error);
    const bool detectable =
        flags != nullptr && (flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT) != 0;
    std::free(flags);
    std::free(error);
    QVERIFY(detectable);
  }

  // The pupil leans on the space bar on 検索開始, again and again: one search each time.
  void aHeldSpaceOnTheStartButtonSearchesOnceEachTime() {
    QVERIFY(start());
    enterWord(QStringLiteral("apple"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    auto* list = static_cast<QListWidget*>(widget("List1"));
    for (int search = 1; search <= 8; ++search) {
      QCOMPARE(QApplication::focusWidget(), widget("But_START"));
      checkHeld(letGo(hold("space", Qt::Key_Space)));
      QCOMPARE(list->count(), 2 * search);
    }
    QCOMPARE(list->item(14)->text(), QStringLiteral("apple"));
  }

  // Space held on 暗記ﾄﾚｰﾆﾝｸﾞ F2, with a word list stored, opens the training window at the
  // release, on its preview of the words: no press of the hold reaches the new window.
  void aHeldSpaceOnTheTrainingButtonOpensThePreviewEachTime() {
    for (int round = 1; round <= 5; ++round) {
      QVERIFY(start());
      enterWord(QStringLiteral("apple"));
      QTest::mouseClick(widget("But_START"), Qt::LeftButton);
      lookupWindow().setFocus(lookupWindow().control("ComTest01"));
      view_->sync();
      QCOMPARE(QApplication::focusWidget(), widget("ComTest01"));
      checkHeld(letGo(hold("space", Qt::Key_Space)));
      QCOMPARE(program_->activeForm()->name(), std::string(windows::TRAINING));
      QCOMPARE(program_->formAs<training::WORD_TRAINING_TEST>(windows::TRAINING).screenState(),
               training::WORD_TRAINING_TEST::PREVIEW);
      cleanup();
    }
  }

  // A held letter types one character for every press the server sends.
  void aHeldLetterTypesOneCharacterPerRepeat() {
    QVERIFY(start());
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    for (int round = 1; round <= 3; ++round) {
      const qsizetype typed = input->text().size();
      const KeyCount held = letGo(hold("a", Qt::Key_A));
      checkHeld(held);
      QCOMPARE(input->text().size() - typed, held.presses);
      QCOMPARE(input->text(), QString(input->text().size(), QLatin1Char('a')));
    }
    QCOMPARE(lookupWindow().control("Text1").text, toolkit::fromUtf8(input->text().toStdString()));
  }

  // Over the message for the 3,001st word, a held Space closes the message once, at its
  // release; nothing of the hold reaches the input box behind it.
  void aHeldSpaceClosesAMessageOnceAndTypesNothingBehindIt() {
    QVERIFY(start());
    auto& form = lookupWindow();
    for (int i = 1; i <= lookup::WORD_MEAN_030729::ARRAY_BOUND; ++i) {
      form.control("Text1").text = u"w" + toolkit::fromUtf8(std::to_string(i));
      program_->pressKey(toolkit::key::Enter);
    }
    view_->sync();
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    for (int round = 1; round <= 3; ++round) {
      // The pupil holds Space once the message's OK has the focus. (A message still open
      // after ten seconds is closed, so that a fault cannot hang the test.)
      std::optional<Hold> held;
      int ticks = 0;
      QTimer pupil;
      pupil.setInterval(10);
      connect(&pupil, &QTimer::timeout, &pupil, [this, &held, &ticks] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (++ticks > 1000) {
          box->done(QMessageBox::Ok);
        } else if (!held && box->isActiveWindow() &&
                   QApplication::focusWidget() == box->button(QMessageBox::Ok)) {
          held = hold("space", Qt::Key_Space);
        }
      });
      pupil.start();
      enterWord(QStringLiteral("extra"));  // returns once the message is closed
      pupil.stop();
      QVERIFY(held.has_value());
      checkHeld(letGo(*held));
      QCOMPARE(QApplication::activeModalWidget(), nullptr);
      QCOMPARE(program_->messages().size(), static_cast<std::size_t>(round));
      QCOMPARE(input->text(), QStringLiteral("extra"));
      input->clear();
      form.control("Text1").text.clear();
    }
  }
};

QTEST_MAIN(X11ViewTest)
#include "x11_view_test.moc"
