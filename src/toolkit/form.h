#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/keys.h"

namespace toolkit {

class Program;

// The design of a window: its caption, colour and font, and every control in design order.
// Design order is stacking order: among the windowed controls of one container the earlier
// lies on top.
struct FormDesign {
  Text caption;
  Color backColor = 0xFFFFFF;
  Font font;
  std::vector<Control> controls;
};

// A window. Its handlers are the virtual functions below; everything a handler changes is a
// property of the window or of one of its controls, which the view draws afterwards.
// Unloading destroys the controls but keeps the object and the variables of the subclass,
// so a window shown again loads afresh and finds the values of its previous visit.
class Form {
 public:
  Form(Program& program, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  Program& program() { return program_; }
  bool isLoaded() const { return loaded_; }
  // Counts the loads: each load makes new controls.
  int loadCount() const { return loadCount_; }

  // Window properties (twips).
  Text caption;
  Color backColor = 0xFFFFFF;
  Font font;
  float left = 0, top = 0, width = 0, height = 0;
  bool keyPreview = false;

  // Controls of a loaded window; asking for a control of an unloaded window is a fault of
  // the caller.
  Control& control(std::string_view name, int index = -1);
  const Control& control(std::string_view name, int index = -1) const;
  Control* find(std::string_view name, int index = -1);
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // The windowed controls of one container ("" for the window), front to back.
  std::vector<Control*> stackedChildren(std::string_view container, int containerIndex = -1) const;
  // Brings a windowed control to the front of its container.
  void zOrderFront(Control& c);

  // Sets a list box's height; the list keeps the height of its whole lines, and its
  // height property reports that.
  void resizeList(Control& list, float height);
  const Font& fontOf(const Control& c) const { return c.font ? *c.font : font; }

  Control* focused() const { return focused_; }
  void setFocus(Control& c);
  // Controls that take the focus, in tab order.
  std::vector<Control*> tabOrder() const;
  void moveFocus(bool backwards);

  // Handlers; the program calls them.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_KeyDown(KeyCode keyCode, ShiftState shift) {
    (void)keyCode;
    (void)shift;
  }
  // A click on a control; windows dispatch to their named click handlers.
  virtual void onClick(Control& c) { (void)c; }

 protected:
  virtual FormDesign design() const = 0;

 private:
  friend class Program;
  void createControls();
  void destroyControls();

  Program& program_;
  std::string name_;
  bool loaded_ = false;
  int loadCount_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focused_ = nullptr;
};

}  // namespace toolkit
