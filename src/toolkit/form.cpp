/*
 * Holds a window's live controls, built afresh from its design at each load, and answers lookups,
 * stacking, list heights and focus over them. createControls copies the design's caption, colour
 * and font, numbers each control's zOrder in design order and focuses the first control in tab
 * order. destroyControls drops the controls and the focus. Focus then moves only among tabOrder's
 * controls.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace toolkit {

Form::Form(Program& program, std::string name) : program_(program), name_(std::move(name)) {}

Form::~Form() = default;

Control* Form::find(std::string_view name, int index) {
  for (auto& c : controls_) {
    if (c->name == name && c->index == index) return c.get();
  }
  return nullptr;
}

Control& Form::control(std::string_view name, int index) {
  if (Control* c = find(name, index)) return *c;
  throw std::logic_error("no control " + std::string(name) + " (" + std::to_string(index) +
                         ") in loaded window " + name_);
}

const Control& Form::control(std::string_view name, int index) const {
  // Shares the non-const lookup, so an absent control throws here too.
  return const_cast<Form*>(this)->control(name, index);
}

std::vector<Control*> Form::stackedChildren(std::string_view container, int containerIndex) const {
  std::vector<Control*> out;
  for (const auto& c : controls_) {
    if (isWindowed(c->kind) && c->container == container && c->containerIndex == containerIndex) {
      out.push_back(c.get());
    }
  }
  // A stable sort keeps design order among controls of equal zOrder.
  std::stable_sort(out.begin(), out.end(),
                   [](const Control* a, const Control* b) { return a->zOrder < b->zOrder; });
  return out;
}

void Form::zOrderFront(Control& c) {
  int front = c.zOrder;
  // The minimum is taken over every control of the window, not just this container, so the control
  // lands one below all of them: with zOrders 0 to 4 it gets -1.
  for (const auto& other : controls_) front = std::min(front, other->zOrder);
  c.zOrder = front - 1;
}

void Form::resizeList(Control& list, float wanted) {
  list.height = wholeLineListHeight(wanted, fontOf(list));
}

float listLineHeight(const Font& font) {
  // Line height in whole pixels (96 per inch) of 15 twips each.
  return std::round(font.size * 96.0f / 72.0f) * 15.0f;
}

float wholeLineListHeight(float wanted, const Font& font) {
  const float line = listLineHeight(font);
  // For a wanted 1000 twips at 12 points, (1000 - 60) / 240 gives 3 whole lines, so the height is
  // 780. With less than one line, the wanted height stands.
  const float lines = std::floor((wanted - kListBorder) / line);
  return lines < 1 ? wanted : lines * line + kListBorder;
}

void Form::setFocus(Control& c) {
  // A control that cannot take the focus leaves the focus where it was.
  if (canTakeFocus(c.kind)) focused_ = &c;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> out;
  for (const auto& c : controls_) {
    if (canTakeFocus(c->kind) && c->tabStop) out.push_back(c.get());
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  return out;
}

void Form::moveFocus(bool backwards) {
  const auto order = tabOrder();
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_);
  std::size_t pos = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin());
  // With no focus, or a focus outside tab order, forwards goes to the first control and backwards
  // to the last.
  if (it == order.end()) {
    focused_ = backwards ? order.back() : order.front();
    return;
  }
  pos = backwards ? (pos + order.size() - 1) % order.size() : (pos + 1) % order.size();
  focused_ = order[pos];
}

void Form::createControls() {
  ++loadCount_;
  FormDesign d = design();
  caption = std::move(d.caption);
  backColor = d.backColor;
  font = std::move(d.font);
  // Clearing destroys the previous load's controls, so any pointer to them, focused_ included,
  // must not be used again.
  controls_.clear();
  int z = 0;
  for (auto& row : d.controls) {
    auto c = std::make_unique<Control>(std::move(row));
    c->zOrder = z++;
    controls_.push_back(std::move(c));
  }
  focused_ = nullptr;
  const auto order = tabOrder();
  if (!order.empty()) focused_ = order.front();
}

void Form::destroyControls() {
  focused_ = nullptr;
  controls_.clear();
}

}  // namespace toolkit
