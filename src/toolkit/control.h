#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/text.h"

namespace toolkit {

// Colours are &HBBGGRR values, as the window designs give them.
using Color = std::uint32_t;

enum class ControlKind { Label, TextBox, ListBox, CommandButton, Frame, PictureBox, Line, Shape };

// Frames, picture boxes, text boxes, list boxes and buttons are windows of their own: they
// stack above each other and can take the focus. Labels, lines and shapes are painted on
// their container's surface, beneath every windowed control of that container.
constexpr bool isWindowed(ControlKind kind) {
  return kind != ControlKind::Label && kind != ControlKind::Line && kind != ControlKind::Shape;
}

constexpr bool canTakeFocus(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ListBox ||
         kind == ControlKind::CommandButton;
}

struct Font {
  Text face;
  float size = 12.0f;  // points
  bool bold = false;
  bool strikethrough = false;
  bool underline = false;

  bool operator==(const Font&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Shape control kinds, numbered as the classic toolkit numbers them.
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4,
                       RoundedSquare = 5 };

// The lines of a list box. Like the classic list box it takes lines at its end and is
// cleared, nothing else; each clear starts a new generation, so whoever shows the list can
// tell what is new: the lines past those it has shown, or all of them after a clear.
class ListItems {
 public:
  using const_iterator = std::vector<Text>::const_iterator;

  void add(Text line) { lines_.push_back(std::move(line)); }
  void clear() {
    lines_.clear();
    ++generation_;
  }

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const Text& operator[](std::size_t i) const { return lines_[i]; }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }
  std::uint64_t generation() const { return generation_; }

  friend bool operator==(const ListItems& a, const std::vector<Text>& b) { return a.lines_ == b; }

 private:
  std::vector<Text> lines_;
  std::uint64_t generation_ = 0;
};

// One control: a row of a window's design table and, once the window is loaded, the live
// control whose properties the handlers change. Geometry is in twips.
struct Control {
  std::string name;
  int index = -1;  // element of a control array, -1 for a plain control
  ControlKind kind = ControlKind::Label;
  std::string container;  // empty: the window itself
  int containerIndex = -1;  // the element, when the container is a control array

  float left = 0, top = 0, width = 0, height = 0;
  Text text;  // caption of labels, buttons and frames; text of text boxes

  std::optional<Font> font;  // none: the window's font
  std::optional<Color> foreColor;  // none: the platform's default
  std::optional<Color> backColor;
  bool opaque = true;  // labels and shapes: back colour filled (true) or see-through

  int tabIndex = -1;
  bool tabStop = true;
  int borderStyle = 0;  // labels: 0 none, 1 fixed single; shapes and lines: 0 transparent, 1 solid
  Alignment alignment = Alignment::Left;
  bool multiLine = false;
  bool verticalScrollBar = false;

  // Lines.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int borderWidth = 1;
  std::optional<Color> borderColor;

  // Shapes.
  ShapeKind shape = ShapeKind::Rectangle;
  std::optional<Color> fillColor;  // none: not filled

  // List boxes.
  ListItems items;
  int listIndex = -1;

  // Stacking among the windowed controls of one container: smaller is nearer the front.
  int zOrder = 0;
};

// A row of a design table: a control of that kind and name at its design place.
inline Control designControl(ControlKind kind, std::string name, float left, float top,
                             float width, float height) {
  Control c;
  c.kind = kind;
  c.name = std::move(name);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

// Places a control: Top, Left, Width and Height, in this order.
inline void place(Control& c, float top, float left, float width, float height) {
  c.top = top;
  c.left = left;
  c.width = width;
  c.height = height;
}

// Lays a line level at y, from x1 to x2.
inline void placeLevelLine(Control& line, float y, float x1, float x2) {
  line.y1 = y;
  line.y2 = y;
  line.x1 = x1;
  line.x2 = x2;
}

// List boxes show whole lines only: the height a list takes for a wanted height is cut
// down to its border and a whole number of lines of its font.
constexpr float kListBorder = 60;  // twips, both edges together
float listLineHeight(const Font& font);
float wholeLineListHeight(float wanted, const Font& font);

}  // namespace toolkit
