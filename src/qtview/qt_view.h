#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/program.h"

namespace qtview {

class FormWidget;

// Maps the Japanese face names the window designs ask for onto the IPA fonts.
void installFontSubstitutions();

// A message for the pupil: a modal box with an OK button over the active window, closed by a
// click on OK or by Enter. The program's message sink in the real program.
void showMessageBox(const toolkit::Text& message);

// Draws the program's windows with Qt widgets and feeds keys, clicks, typed text and focus
// back into the program. After every event it brings the widgets up to date with the
// windows; it holds no state of the program's own.
class View final : public QObject {
  Q_OBJECT

 public:
  explicit View(toolkit::Program& program);
  ~View() override;

  // Creates, updates and closes the window widgets to match the program. When the program
  // has ended, closes everything and quits the application with the program's exit status.
  void sync();

  // The top-level widget of a loaded window, or null.
  QWidget* windowOf(const std::string& formName) const;
  // The widget of a windowed control of a loaded window, or null.
  QWidget* widgetOf(const toolkit::Control& control) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Sends keys to a widget as the keyboard would have, past the window's key handler, which
  // has seen them already. A key the widget leaves travels on to its parents in this delivery.
  void playKey(QWidget* target, QKeyEvent& key);
  void playKeys(QWidget* target, const std::vector<std::unique_ptr<QKeyEvent>>& keys);

 private:
  FormWidget* formWidgetOf(QObject* object) const;
  void onFocusChanged(QWidget* now);

  toolkit::Program& program_;
  std::map<const toolkit::Form*, std::unique_ptr<FormWidget>> windows_;
  bool forwarding_ = false;
  bool syncing_ = false;
};

}  // namespace qtview
