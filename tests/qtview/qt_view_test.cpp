#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "lookup/lookup_window.h"
#include "lookup/window_names.h"
#include "qtview/qt_view.h"
#include "toolkit/program.h"
#include "toolkit/text_file.h"

namespace {

// A window whose key handler notes what the text box held when the key arrived, and whose
// button counts its clicks.
class PreviewForm final : public toolkit::Form {
 public:
  explicit PreviewForm(toolkit::Program& p) : Form(p, "PREVIEW") {}
  std::vector<std::string> seen;
  int clicks = 0;

  void onClick(toolkit::Control&) override { ++clicks; }

  void Form_Load() override { keyPreview = true; }
  void Form_KeyDown(toolkit::KeyCode key, toolkit::ShiftState) override {
    seen.push_back(std::to_string(key) + ":" + toolkit::toUtf8(control("Box").text));
    if (key == toolkit::key::F5) seen.at(99);  // a bound check that fails
  }

 protected:
  toolkit::FormDesign design() const override {
    toolkit::FormDesign d;
    toolkit::Control box = toolkit::designControl(toolkit::ControlKind::TextBox, "Box", 0, 0, 3000, 400);
    box.tabIndex = 0;
    d.controls.push_back(box);
    toolkit::Control button =
        toolkit::designControl(toolkit::ControlKind::CommandButton, "Go", 0, 600, 1500, 400);
    button.tabIndex = 1;
    d.controls.push_back(button);
    return d;
  }
};

}  // namespace

class QtViewTest : public QObject {
  Q_OBJECT

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / "qt_view_test_KAEDE.txt";
  toolkit::FixedClock clock_;
  std::unique_ptr<toolkit::Program> program_;
  std::unique_ptr<qtview::View> view_;

  void start(const char* form) {
    program_ = std::make_unique<toolkit::Program>(clock_);
    program_->registerForm(windows::LOOKUP, [this](toolkit::Program& p) {
      return std::make_unique<lookup::WORD_MEAN_030729>(p, path_);
    });
    program_->registerForm("PREVIEW", [](toolkit::Program& p) { return std::make_unique<PreviewForm>(p); });
    view_ = std::make_unique<qtview::View>(*program_);
    program_->show(form);
    view_->sync();
    QWidget* window = view_->windowOf(form);
    QVERIFY(window != nullptr);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    view_->sync();
  }
  QWidget* widget(const char* name) {
    return view_->widgetOf(program_->activeForm()->control(name));
  }
  void typeInto(QWidget* w, const QString& text) {
    for (QChar ch : text) QTest::keyClick(w, ch.toLatin1());
  }
  // One key event for the widget that has the focus, as the keyboard sends it.
  static void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(target, &event);
  }
  // Space held down: its press, the autorepeated release and press pairs, then its release.
  static void holdSpace(int repeats) {
    sendKey(QEvent::KeyPress, Qt::Key_Space);
    for (int i = 0; i < repeats; ++i) {
      sendKey(QEvent::KeyRelease, Qt::Key_Space, true);
      sendKey(QEvent::KeyPress, Qt::Key_Space, true);
    }
    sendKey(QEvent::KeyRelease, Qt::Key_Space);
  }

 private slots:
  void cleanup() {
    view_.reset();
    program_.reset();
    std::filesystem::remove(path_);
  }

  void fontsMapToTheIpaFaces() {
    qtview::installFontSubstitutions();
    const std::pair<const char*, const char*> faces[] = {{"ＭＳ Ｐ明朝", "IPAPMincho"},
                                                         {"ＭＳ Ｐゴシック", "IPAPGothic"},
                                                         {"ＭＳ 明朝", "IPAMincho"},
                                                         {"ＭＳ ゴシック", "IPAGothic"}};
    for (const auto& [face, ipa] : faces) {
      QCOMPARE(QFontInfo(QFont(QString::fromUtf8(face))).family(), QString::fromLatin1(ipa));
    }
  }

  void windowHandlerSeesTheKeyBeforeTheTextBox() {
    start("PREVIEW");
    auto& form = program_->formAs<PreviewForm>("PREVIEW");
    QWidget* box = widget("Box");
    QCOMPARE(QApplication::focusWidget(), box);
    typeInto(box, QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Shift);  // a key with no text reaches the handler too
    QCOMPARE(form.seen, (std::vector<std::string>{"65:", "66:a", "16:ab"}));
    QCOMPARE(static_cast<QLineEdit*>(box)->text(), QStringLiteral("ab"));
    QCOMPARE(form.control("Box").text, std::u16string(u"ab"));
  }

  // A run-time error ends the application with a failure status, after its message.
  void aRunTimeErrorEndsTheApplicationWithAFailureStatus() {
    start("PREVIEW");
    QWidget* box = widget("Box");
    QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_F5); });
    QCOMPARE(QApplication::exec(), toolkit::Program::RUNTIME_ERROR_EXIT_CODE);
    QCOMPARE(program_->messages(), std::vector<toolkit::Text>{toolkit::Program::RUNTIME_ERROR_MESSAGE});
  }

  // A class's word list pasted into the input box: the box keeps its first line, so no line
  // break reaches the word list.
  void aPasteOfSeveralLinesKeepsItsFirstLine() {
    start(windows::LOOKUP);
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    typeInto(input, QStringLiteral("ab"));
    input->setCursorPosition(1);
    QString lines;
    for (int i = 0; i < 5000; ++i) lines += QStringLiteral("word%1\r\n").arg(i);
    QApplication::clipboard()->setText(lines);
    QTest::keySequence(input, QKeySequence::Paste);
    QCOMPARE(input->text(), QStringLiteral("aword0b"));
    QCOMPARE(input->cursorPosition(), 6);
    QCOMPARE(program_->activeForm()->control("Text1").text, std::u16string(u"aword0b"));
    QTest::keyClick(input, Qt::Key_Return);
    // The first pasted line begins with the text after the caret, which stays all the same.
    typeInto(input, QStringLiteral("apple"));
    QTest::keyClick(input, Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("applepie\nfoo"));
    QTest::keySequence(input, QKeySequence::Paste);
    QCOMPARE(input->text(), QStringLiteral("applepieapple"));
    QCOMPARE(input->cursorPosition(), 8);
    QTest::keyClick(input, Qt::Key_Return);
    QTest::mouseClick(widget("But_START"), Qt::LeftButton);
    toolkit::TextFileReader file(path_);
    std::vector<toolkit::Text> values;
    while (auto v = file.readValue()) values.push_back(*v);
    QCOMPARE(values, (std::vector<toolkit::Text>{u"aword0b", u"", u"", u"", u"applepieapple", u"", u"", u"",
                                                 u"9999", u"9999", u"9999", u"9999"}));
  }

  void typedWordsAndTheStartButtonGiveTheResultScreen() {
    start(windows::LOOKUP);
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    typeInto(input, QStringLiteral("zzz"));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(input->text(), QString());
    QTest::mouseClick(widget("But_START"), Qt::LeftButton);
    auto* list = static_cast<QListWidget*>(widget("List1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("zzz"));
    // The result list lies in front of the input box, which is still there beneath it.
    QWidget* window = view_->windowOf(windows::LOOKUP);
    const QPoint inBoth = input->geometry().center();
    QVERIFY(list->geometry().contains(inBoth));
    QWidget* top = window->childAt(inBoth);
    QVERIFY(top == list || list->isAncestorOf(top));
    QCOMPARE(list->geometry(), QRect(7, 7, 600, qRound(program_->activeForm()->control("List1").height / 15)));
  }

  // The running text lies under the result list, where the pupil cannot see it: its box
  // lays it out only once it comes in sight, or once a key would change it or copy from it.
  // Until then the keys that only move in it wait, and then act in the order they came.
  void runningTextIsLaidOutOnceSeenAndKeysActInOrder() {
    start(windows::LOOKUP);
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    for (const char* word : {"zzz", "yyy"}) {
      typeInto(input, QString::fromLatin1(word));
      QTest::keyClick(input, Qt::Key_Return);
    }
    QTest::mouseClick(widget("But_START"), Qt::LeftButton);
    toolkit::Control& running = program_->activeForm()->control("Tex_KETSUKA");
    const auto text = [&running] {
      return QString::fromUtf16(running.text.data(), static_cast<qsizetype>(running.text.size()));
    };
    const QString whole = text();
    QVERIFY(whole.startsWith(QStringLiteral("zzz  ")) && whole.contains(QStringLiteral("yyy  ")));
    auto* box = static_cast<QPlainTextEdit*>(widget("Tex_KETSUKA"));
    for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->toPlainText(), QString());  // covered: nothing laid out

    // Moves wait; a typed character brings the text, plays them and goes in after them.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_F5);  // keys that type nothing wait too
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->toPlainText(), QString());
    QTest::keyClick(box, Qt::Key_X);
    const QString typed = whole.left(whole.size() - 2) + QStringLiteral("x") + whole.right(2);
    QCOMPARE(box->toPlainText(), typed);
    QCOMPARE(text(), typed);

    // A second search writes the running text anew, without the pupil's x: the box takes it
    // when Tab reaches it, and a copy of all of it, selected while it waited, copies it.
    QTest::keyClick(box, Qt::Key_Tab);
    auto* list = static_cast<QListWidget*>(widget("List1"));
    QCOMPARE(list->count(), 4);
    QTest::mouseClick(widget("But_START"), Qt::LeftButton);
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->item(4)->text(), QStringLiteral("zzz"));
    QCOMPARE(text(), whole);
    for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(box->toPlainText(), typed);  // still the old text in the widget
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), whole);
    QCOMPARE(box->toPlainText(), whole);

    // Out of focus and covered, the box is given nothing; it catches up, with the keys that
    // waited, once the list moves off it.
    QTest::keyClick(box, Qt::Key_Tab);
    running.text += u"!";
    view_->sync();
    QCOMPARE(box->toPlainText(), whole);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), whole);
    program_->activeForm()->control("List1").left = 9500;
    view_->sync();
    QCOMPARE(box->toPlainText(), whole + QStringLiteral("!"));
    QCOMPARE(box->textCursor().position(), whole.size() + 1);
  }

  // A message opened by a key is closed by one Enter on its OK button, and that Enter does
  // nothing in the window: the message never comes back. Both messages of the lookup window:
  // the full word list (Enter in the input box) and the unsaved file (Enter on the start
  // button).
  void oneEnterClosesAMessageOpenedByAKey() {
    const std::filesystem::path savable = path_;
    for (const bool onStartButton : {false, true}) {
      if (onStartButton) path_ = savable.parent_path() / "no such folder" / "KAEDE.txt";
      start(windows::LOOKUP);
      program_->setMessageSink(qtview::showMessageBox);
      auto& form = program_->formAs<lookup::WORD_MEAN_030729>(windows::LOOKUP);
      const int stored = onStartButton ? 1 : lookup::WORD_MEAN_030729::ARRAY_BOUND;
      for (int i = 1; i <= stored; ++i) {
        form.control("Text1").text = u"w" + toolkit::fromUtf8(std::to_string(i));
        program_->pressKey(toolkit::key::Enter);
      }
      view_->sync();
      auto* input = static_cast<QLineEdit*>(widget("Text1"));
      typeInto(input, QStringLiteral("extra"));
      QWidget* target = input;
      if (onStartButton) {
        QTest::keyClick(input, Qt::Key_Tab, Qt::ShiftModifier);
        target = widget("But_START");
        QCOMPARE(QApplication::focusWidget(), target);
      }
      // Each message that opens gets one Enter on its OK button once that has the focus (and
      // is closed outright from the third on, so that a fault cannot hang the test).
      int opened = 0;
      QPointer<QMessageBox> seen;
      QTimer pupil;
      pupil.setInterval(10);
      connect(&pupil, &QTimer::timeout, &pupil, [&opened, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (box != seen) {
          seen = box;
          ++opened;
        }
        if (opened > 2) {
          box->done(QMessageBox::Ok);
        } else if (QApplication::focusWidget() == box->button(QMessageBox::Ok)) {
          QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Return);
        }
      });
      pupil.start();
      QTest::keyClick(target, Qt::Key_Return);
      QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
      pupil.stop();
      QCOMPARE(opened, 1);
      QCOMPARE(program_->messages().size(), std::size_t{1});
      QCOMPARE(form.searchCount(), static_cast<std::int16_t>(onStartButton ? 2 : stored));
      QCOMPARE(input->text(), onStartButton ? QString() : QStringLiteral("extra"));
      QVERIFY(!program_->ended());
      cleanup();
    }
    path_ = savable;
  }

  // A focused button is pushed in by a Space press and clicked by its release, once however
  // long the key is held; one that loses the focus before the release is not clicked. Enter
  // clicks on every press. The window's handler sees every press, autorepeats included.
  void spaceClicksAButtonOnItsReleaseAndEnterOnEachPress() {
    // P: Space pressed, r: an autorepeated release and press, p: Space pressed again with no
    // release and no repeat mark (a held key, from an X server asked for detectable
    // autorepeat), R: Space released, T: Tab, E: Enter pressed, e: Enter autorepeated.
    const std::pair<const char*, int> cases[] = {
        {"PR", 1}, {"PrrrrR", 1}, {"PpppR", 1}, {"PRPrR", 2}, {"PrTR", 0}, {"EeeE", 4}};
    for (const auto& [keys, clicks] : cases) {
      start("PREVIEW");
      auto& form = program_->formAs<PreviewForm>("PREVIEW");
      auto* go = static_cast<QPushButton*>(widget("Go"));
      QTest::keyClick(widget("Box"), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), go);
      std::size_t presses = 0;
      for (const char* k = keys; *k != '\0'; ++k) {
        switch (*k) {
          case 'P':
            sendKey(QEvent::KeyPress, Qt::Key_Space);
            QVERIFY2(go->isDown(), keys);
            break;
          case 'p': {
            const int clicked = form.clicks;
            sendKey(QEvent::KeyPress, Qt::Key_Space);
            QVERIFY2(go->isDown() && form.clicks == clicked, keys);
            break;
          }
          case 'r':
            sendKey(QEvent::KeyRelease, Qt::Key_Space, true);
            sendKey(QEvent::KeyPress, Qt::Key_Space, true);
            break;
          case 'R':
            sendKey(QEvent::KeyRelease, Qt::Key_Space);
            break;
          case 'T':
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
          case 'E':
          case 'e':
            sendKey(QEvent::KeyPress, Qt::Key_Return, *k == 'e');
            break;
        }
        if (*k != 'R' && *k != 'T') ++presses;
      }
      sendKey(QEvent::KeyRelease, Qt::Key_Return);
      QVERIFY2(!go->isDown(), keys);
      QVERIFY2(form.clicks == clicks, keys);
      QVERIFY2(form.seen.size() == presses, keys);
      QCOMPARE(form.control("Box").text, std::u16string());
      cleanup();
    }
  }

  // The pupil leans on the space bar on the start button: one search, its lines once.
  void aHeldSpaceOnTheStartButtonSearchesOnce() {
    start(windows::LOOKUP);
    auto* input = static_cast<QLineEdit*>(widget("Text1"));
    typeInto(input, QStringLiteral("apple"));
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClick(input, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), widget("But_START"));
    holdSpace(20);
    auto* list = static_cast<QListWidget*>(widget("List1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("apple"));
  }

  void tabReachesAnOutOfSightButtonAndSpacePressesIt() {
    start(windows::LOOKUP);
    QWidget* window = view_->windowOf(windows::LOOKUP);
    for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* endButton = widget("ComF8");
    QCOMPARE(QApplication::focusWidget(), endButton);
    QVERIFY(endButton->geometry().bottom() < 0);
    QVERIFY(window->isVisible());
    QTest::keyClick(endButton, Qt::Key_Space);
    QVERIFY(program_->ended());
  }
};

QTEST_MAIN(QtViewTest)
#include "qt_view_test.moc"
