#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/program.h"

namespace {

using toolkit::Control;
using toolkit::ControlKind;

Control makeControl(const char* name, ControlKind kind, int tabIndex, const char* container = "") {
  Control c;
  c.name = name;
  c.kind = kind;
  c.tabIndex = tabIndex;
  c.container = container;
  c.width = 1000;
  c.height = 300;
  return c;
}

// A small window with a text box, a button out of sight, a list and a label; it records
// what its handlers saw.
class TestForm final : public toolkit::Form {
 public:
  explicit TestForm(toolkit::Program& p) : Form(p, "TEST") {}

  std::vector<std::string> log;
  bool unloadOnF2 = false;
  bool failOnLoad = false;

  void Form_Load() override {
    keyPreview = true;
    ++loads;
    if (failOnLoad) throw std::runtime_error("load failed");
    control("Hidden").top = -6000;
  }
  void Form_Activate() override { setFocus(control("Box")); }
  void Form_KeyDown(toolkit::KeyCode key, toolkit::ShiftState) override {
    log.push_back("key " + std::to_string(key) + " box=" + toolkit::toUtf8(control("Box").text));
    if (key == toolkit::key::F2 && unloadOnF2) program().unload(*this);
    if (key == toolkit::key::F8) program().end();
    if (key == toolkit::key::F5) log.at(99);  // a bound check that fails
    if (key == toolkit::key::F6) {
      program().show("BROKEN");
      log.push_back("after show");
    }
  }
  void onClick(Control& c) override { log.push_back("click " + c.name); }
  int loads = 0;

 protected:
  toolkit::FormDesign design() const override {
    toolkit::FormDesign d;
    d.controls = {makeControl("Hidden", ControlKind::CommandButton, 2),
                  makeControl("List", ControlKind::ListBox, 1),
                  makeControl("Box", ControlKind::TextBox, 0),
                  makeControl("Caption", ControlKind::Label, 3)};
    return d;
  }
};

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    program.registerForm("TEST", [](toolkit::Program& p) { return std::make_unique<TestForm>(p); });
    program.show("TEST");
    form = &program.formAs<TestForm>("TEST");
  }
  toolkit::FixedClock clock;
  toolkit::Program program{clock};
  TestForm* form = nullptr;
};

TEST_F(ProgramTest, KeyPreviewRunsTheWindowHandlerBeforeTheFocusedControl) {
  program.typeText(u"ab");
  EXPECT_EQ(form->log, (std::vector<std::string>{"key 65 box=", "key 66 box=a"}));
  EXPECT_EQ(form->control("Box").text, u"ab");
}

TEST_F(ProgramTest, HiddenButtonIsReachedByTabAndPressedBySpace) {
  program.tab();  // Box -> List
  program.tab();  // List -> Hidden, out of sight but still in the tab order
  ASSERT_EQ(form->focused(), &form->control("Hidden"));
  program.pressKey(toolkit::key::Space);
  EXPECT_EQ(form->log.back(), "click Hidden");
  program.tab();  // wraps to the first in tab order; the label takes no focus
  EXPECT_EQ(form->focused(), &form->control("Box"));
}

TEST_F(ProgramTest, SpaceGoesOnToTheTextBoxAfterTheHandler) {
  program.pressKey(toolkit::key::Space);
  EXPECT_EQ(form->control("Box").text, u" ");
}

TEST_F(ProgramTest, DesignOrderIsStackingOrderAndZOrderBringsToFront) {
  auto names = [&] {
    std::vector<std::string> out;
    for (Control* c : form->stackedChildren("")) out.push_back(c->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Hidden", "List", "Box"}));
  form->zOrderFront(form->control("Box"));
  EXPECT_EQ(names(), (std::vector<std::string>{"Box", "Hidden", "List"}));
}

TEST_F(ProgramTest, KeyIsDroppedWhenTheHandlerUnloadsItsWindow) {
  form->unloadOnF2 = true;
  EXPECT_FALSE(program.keyDown(toolkit::key::F2));
  EXPECT_FALSE(form->isLoaded());
  // The last window gone, the program has ended.
  EXPECT_TRUE(program.ended());
}

TEST_F(ProgramTest, UnloadKeepsTheObjectAndShowLoadsAgain) {
  form->control("Box").text = u"x";
  program.show("TEST");  // already loaded: no second load
  EXPECT_EQ(form->loads, 1);
  program.registerForm("OTHER", [](toolkit::Program& p) { return std::make_unique<TestForm>(p); });
  program.show("OTHER");
  program.unload(*form);
  EXPECT_FALSE(program.ended());
  program.show("TEST");
  EXPECT_EQ(&program.formAs<TestForm>("TEST"), form);
  EXPECT_EQ(form->loads, 2);
  EXPECT_EQ(form->control("Box").text, u"");  // the controls come back as designed
}

TEST_F(ProgramTest, EndStopsAllInput) {
  program.pressKey(toolkit::key::F8);
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(program.exitCode(), 0);
  const auto logged = form->log.size();
  program.pressKey(toolkit::key::Enter);
  EXPECT_EQ(form->log.size(), logged);
  EXPECT_FALSE(program.show("TEST"));
}

TEST_F(ProgramTest, AFailingHandlerEndsTheProgramWithAMessage) {
  program.pressKey(toolkit::key::F5);
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(program.messages(), std::vector<toolkit::Text>{toolkit::Program::RUNTIME_ERROR_MESSAGE});
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_EQ(form->control("Box").text, u"");  // the key went no further
}

TEST_F(ProgramTest, AWindowThatFailsToLoadStopsTheHandlerThatShowedIt) {
  program.registerForm("BROKEN", [](toolkit::Program& p) {
    auto f = std::make_unique<TestForm>(p);
    f->failOnLoad = true;
    return f;
  });
  program.pressKey(toolkit::key::F6);
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(program.messages().size(), 1u);
  EXPECT_EQ(form->log.back(), "key 117 box=");  // nothing after the failed show
}

// A single-line box never holds a line break or another control character: of pasted lines
// it keeps the first, the text around the paste stays, and the caret stands after what was
// kept. The edit is given as the box's text after it and where it ended.
TEST_F(ProgramTest, ASingleLineBoxKeepsTheFirstLineOfAPaste) {
  using namespace std::string_literals;
  struct Case {
    std::u16string after;
    std::size_t editEnd;
    std::u16string kept;
    std::size_t caret;
  };
  const Case cases[] = {
      {u"one\r\ntwo\r\nthree\r\n", 15, u"one", 3},  // into an empty box
      {u"abX\nYcd", 5, u"abXcd", 3},                   // pasted between b and c of abcd
      {u"ab\rzz", 5, u"ab", 2},                         // at the end of ab
      {u"X\nY", 3, u"X", 1},                            // over the whole text
      {u"\nab", 1, u"ab", 0},                           // before ab, beginning with its line break
      {u"ab", 2, u"ab", 2},                             // no line break: as edited
      // The first pasted line begins with the text after the paste: that text stays.
      {u"applepie\nfooapple", 12, u"applepieapple", 8},  // Home in apple, paste applepie, foo
      {u"ab\nabb", 5, u"abb", 2},                        // between a and b, paste b, ab
      // No other control character reaches the box; the caret moves back with it.
      {u"ax\0yb"s, 4, u"axyb", 3},
      {u"a\tb\u007F", 4, u"ab", 2},
      {u"\0a\nb"s, 4, u"a", 1},
      // A caret left before a line break cannot keep one in the box.
      {u"a\nb\nc", 0, u"ac", 1},
  };
  Control& box = form->control("Box");
  for (const Case& c : cases) {
    box.text = u"old";
    EXPECT_EQ(program.textEdited(box, c.after, c.editEnd), c.caret) << toolkit::toUtf8(c.after);
    EXPECT_EQ(box.text, c.kept) << toolkit::toUtf8(c.after);
  }
  // Every line and paragraph separator ends a pasted line.
  for (const char16_t lineBreak : {u'\r', u'\n', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'}) {
    const std::u16string after = u"ax" + std::u16string(1, lineBreak) + u"yb";
    EXPECT_EQ(program.textEdited(box, after, 4), 2u) << int{lineBreak};
    EXPECT_EQ(box.text, u"axb") << int{lineBreak};
  }
}

TEST(ListHeight, ListKeepsWholeLines) {
  const toolkit::Font font{u"ＭＳ Ｐ明朝", 12};
  EXPECT_EQ(toolkit::listLineHeight(font), 240);
  EXPECT_EQ(toolkit::wholeLineListHeight(5000, font), 20 * 240 + 60);
  EXPECT_EQ(toolkit::wholeLineListHeight(4860, font), 4860);
}

TEST(Clock, SystemClockGivesHoursMinutesSeconds) {
  const std::string t = toolkit::toUtf8(toolkit::SystemClock().timeOfDay());
  ASSERT_GE(t.size(), 7u);
  EXPECT_EQ(t[t.size() - 3], ':');
  EXPECT_EQ(t[t.size() - 6], ':');
}

}  // namespace
