/*
 * Keeps one factory per window name and creates each window object on first use in form(). The
 * loaded windows sit in shown_, oldest first, and the last one is the active window. The input
 * calls (keyDown, pressKey, typeText, click) reach only activeForm(), and they run the window's
 * handlers through guarded(), which turns any exception into an ended program with an exit code
 * and a message. Once ended_ is set, activeForm() returns null, so no further input reaches any
 * window.
 */
#include "toolkit/program.h"

#include <algorithm>
#include <stdexcept>

namespace toolkit {

const Text Program::RUNTIME_ERROR_MESSAGE =
    u"実行時エラーが起きたため、プログラムを終了します。単語リストのファイルは、最後に保存したときのままです。";

Program::Program(const Clock& clock) : clock_(&clock) {}

template <class Action>
void Program::guarded(Action&& action) {
  // An inner call runs the action bare, so its exception unwinds to the outermost guard, which
  // handles it once and stops the rest of the outer handler too.
  if (inHandler_) {
    action();
    return;
  }
  inHandler_ = true;
  try {
    action();
  } catch (...) {
    inHandler_ = false;
    ended_ = true;  // nothing more is handled, also while the message is up
    exitCode_ = RUNTIME_ERROR_EXIT_CODE;
    showMessage(RUNTIME_ERROR_MESSAGE);
    return;
  }
  inHandler_ = false;
}

Program::~Program() = default;

void Program::registerForm(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool Program::isRegistered(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

// The map owns the object, and a reference to the pointee stays valid after the unique_ptr is
// moved in. An unregistered name throws, but show() checks the name first.
Form& Program::form(std::string_view name) {
  if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
  auto f = factories_.find(name);
  if (f == factories_.end()) throw std::logic_error("no window " + std::string(name));
  auto created = f->second(*this);
  Form& ref = *created;
  forms_.emplace(std::string(name), std::move(created));
  return ref;
}

bool Program::show(std::string_view name) {
  if (ended_ || !isRegistered(name)) return false;
  guarded([&] {
    Form& f = form(name);
    if (!f.isLoaded()) {
      f.createControls();
      // The window is marked loaded and made active before Form_Load runs, so a handler that
      // unloads it finds it in shown_.
      f.loaded_ = true;
      shown_.push_back(&f);
      f.Form_Load();
      // The load handler may have closed the window again, or ended the program.
      if (ended_ || !f.isLoaded()) return;
    } else {
      // A loaded window is always in shown_, so find succeeds; moving it to the back makes it the
      // active window.
      shown_.erase(std::find(shown_.begin(), shown_.end(), &f));
      shown_.push_back(&f);
    }
    f.Form_Activate();
  });
  return true;
}

void Program::unload(Form& f) {
  if (!f.isLoaded()) return;
  f.destroyControls();
  f.loaded_ = false;
  shown_.erase(std::find(shown_.begin(), shown_.end(), &f));
  // Unloading the last loaded window ends the program.
  if (shown_.empty()) ended_ = true;
}

void Program::end() { ended_ = true; }

Form* Program::activeForm() const {
  if (ended_ || shown_.empty()) return nullptr;
  return shown_.back();
}

bool Program::keyDown(KeyCode keyCode, ShiftState shift) {
  Form* f = activeForm();
  if (f == nullptr) return false;
  if (f->keyPreview) guarded([&] { f->Form_KeyDown(keyCode, shift); });
  // Returns false when the key handler unloaded its own window or ended the program, so the key is
  // not passed on.
  return !ended_ && f->isLoaded();
}

void Program::pressKey(KeyCode keyCode, ShiftState shift) {
  Form* f = activeForm();
  // The control's own reaction runs only when keyDown lets the key go on.
  if (f != nullptr && keyDown(keyCode, shift)) defaultReaction(*f, keyCode);
}

void Program::defaultReaction(Form& f, KeyCode keyCode) {
  Control* c = f.focused();
  if (c == nullptr) return;
  switch (c->kind) {
    case ControlKind::CommandButton:
      if (keyCode == key::Space || keyCode == key::Enter) click(*c);
      break;
    case ControlKind::TextBox:
      if (keyCode == key::Space) c->text.push_back(u' ');
      if (keyCode == key::Backspace && !c->text.empty()) c->text.pop_back();
      break;
    case ControlKind::ListBox: {
      const int count = static_cast<int>(c->items.size());
      // The index stays inside the items: with 3 items, Down at index 2 leaves it at 2.
      if (keyCode == key::Down && c->listIndex + 1 < count) ++c->listIndex;
      if (keyCode == key::Up && c->listIndex > 0) --c->listIndex;
      break;
    }
    default:
      break;
  }
}

void Program::typeText(TextView text) {
  for (char16_t ch : text) {
    Form* f = activeForm();
    if (f == nullptr) return;
    // A space goes through pressKey, so a focused button is clicked and a focused text box gets
    // the space from defaultReaction.
    if (ch == u' ') {
      pressKey(key::Space);
      continue;
    }
    // The window is looked up again for each character, because a handler may have shown another
    // window. A key that the handler swallows drops its character.
    if (!keyDown(keyCodeOf(ch))) continue;
    if (Control* c = f->focused(); c != nullptr && c->kind == ControlKind::TextBox) {
      c->text.push_back(ch);
    }
  }
}

void Program::tab(bool backwards) {
  if (Form* f = activeForm()) f->moveFocus(backwards);
}

void Program::click(Control& c) {
  Form* f = activeForm();
  if (f == nullptr) return;
  // Focus moves before the handler runs, so the handler sees the clicked control as focused.
  f->setFocus(c);
  guarded([&] { f->onClick(c); });
}

void Program::click(std::string_view controlName, int index) {
  if (Form* f = activeForm()) click(f->control(controlName, index));
}

std::size_t Program::textEdited(Control& c, Text text, std::size_t caret) {
  // Multi-line boxes and other controls take the text as it is, and the caret is returned
  // unchanged.
  if (c.kind == ControlKind::TextBox && !c.multiLine) {
    KeptLine kept = keepFirstPastedLine(text, caret);
    text = std::move(kept.text);
    caret = kept.caret;
  }
  c.text = std::move(text);
  return caret;
}

void Program::focusChanged(Control& c) {
  if (Form* f = activeForm()) f->setFocus(c);
}

void Program::showMessage(const Text& message) {
  messages_.push_back(message);
  if (messageSink_) messageSink_(message);
}

}  // namespace toolkit
