#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/form.h"

namespace toolkit {

// The running program: one object per window, created the first time it is shown; modeless
// show, unload and end; the clock; and the way input reaches the windows. The view and the
// tests both drive the windows through it.
class Program {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Program&)>;
  using MessageSink = std::function<void(const Text&)>;

  explicit Program(const Clock& clock);
  ~Program();

  void registerForm(const std::string& name, Factory factory);
  bool isRegistered(std::string_view name) const;

  // The window object of that name, created on first use (not loaded by this).
  Form& form(std::string_view name);
  template <class F>
  F& formAs(std::string_view name) {
    return dynamic_cast<F&>(form(name));
  }

  // Shows a window modeless: loads it first when it is not loaded, then makes it the active
  // window. Returns false, doing nothing, for a window that this program does not have.
  bool show(std::string_view name);
  void unload(Form& form);
  // Ends the program: nothing is handled afterwards. Also happens when the last window
  // is unloaded.
  void end();
  bool ended() const { return ended_; }
  // The program's exit status: 0, or RUNTIME_ERROR_EXIT_CODE once a handler has failed.
  int exitCode() const { return exitCode_; }

  Form* activeForm() const;
  // Loaded windows, oldest first.
  const std::vector<Form*>& shownForms() const { return shown_; }

  // Input. keyDown runs the active window's key handler (with key preview on) and tells
  // whether the key then goes on to the focused control: not when the handler closed its
  // window or ended the program. The view lets its widget react to a key that goes on;
  // pressKey and typeText also play the focused control's own reaction, as a keyboard
  // would, so that tests drive the windows without a display. pressKey is a whole press and
  // release: Space or Enter on a focused button clicks it once.
  bool keyDown(KeyCode keyCode, ShiftState shift = 0);
  void pressKey(KeyCode keyCode, ShiftState shift = 0);
  void typeText(TextView text);
  void tab(bool backwards = false);
  void click(Control& c);
  void click(std::string_view controlName, int index = -1);

  // What the view reports back: text the pupil edited, with the caret where the edit left
  // it, and the focus moved by the pupil. A single-line text box keeps only the first line of
  // text pasted into it and no other control character (keepFirstPastedLine); textEdited
  // returns where the caret then stands in the box's text.
  std::size_t textEdited(Control& c, Text text, std::size_t caret);
  void focusChanged(Control& c);

  const Clock& clock() const { return *clock_; }
  void setClock(const Clock& clock) { clock_ = &clock; }

  // A handler that fails (a bound check, a consistency check, a stream) ends the program
  // after this message, as a run-time error would; the rest of that handler does not run.
  static const Text RUNTIME_ERROR_MESSAGE;
  static constexpr int RUNTIME_ERROR_EXIT_CODE = 1;

  // A short message for the pupil (a message box in the real program).
  void showMessage(const Text& message);
  void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
  const std::vector<Text>& messages() const { return messages_; }

 private:
  void defaultReaction(Form& f, KeyCode keyCode);
  // Runs what the pupil's input sets off; a failure anywhere in it ends the program with
  // RUNTIME_ERROR_MESSAGE. Nested calls (a handler that shows another window) fail as one.
  template <class Action>
  void guarded(Action&& action);

  const Clock* clock_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
  std::vector<Form*> shown_;
  bool ended_ = false;
  int exitCode_ = 0;
  bool inHandler_ = false;
  MessageSink messageSink_;
  std::vector<Text> messages_;
};

}  // namespace toolkit
