/*
 * Makes the eight function-key buttons, all stacked at one spot out of sight, and later moves them
 * into two rows or back out of sight. kKeyOrder fixes which control is F1 to F8, and its index
 * gives each button's column. placeFunctionKeys and hideFunctionKeys look the buttons up by name,
 * so they need a form whose design added functionKeyButtons.
 */
#include "lookup/function_keys.h"

#include <array>

namespace lookup {
namespace {


// F1 ... F8.
constexpr std::array<const char*, 8> kKeyOrder = {"ComHelp", "ComTest01", "ComTest02", "ComF4",
                                                  "ComF5",   "ComF6",     "ComF7",     "ComF8"};

}  // namespace

// The offsets give tab order F1, F2, F3, F4, F6, F7, F8, F5; with firstTabIndex 6, ComHelp gets 6
// and ComF5 gets 13.
std::vector<toolkit::Control> functionKeyButtons(int firstTabIndex) {
  struct Row {
    const char* name;
    toolkit::TextView caption;
    int tabOffset;
  };
  // Stacking order, front to back.
  constexpr std::array<Row, 8> rows = {{{"ComF5", u"F5", 7},
                                        {"ComF8", u"終了 F8", 6},
                                        {"ComF7", u"F7", 5},
                                        {"ComF6", u"F6", 4},
                                        {"ComF4", u"F4", 3},
                                        {"ComTest02", u"和訳テスト 近々公開", 2},
                                        {"ComTest01", u"暗記ﾄﾚｰﾆﾝｸﾞ F2", 1},
                                        {"ComHelp", u"F1", 0}}};
  std::vector<toolkit::Control> out;
  for (const Row& r : rows) {
    toolkit::Control c =
        toolkit::designControl(toolkit::ControlKind::CommandButton, r.name, 700, -6000, 1800, 500);
    c.text = toolkit::Text(r.caption);
    c.font = toolkit::Font{u"ＭＳ Ｐ明朝", 9};
    c.backColor = 0xC0C0FF;
    c.tabIndex = firstTabIndex + r.tabOffset;
    out.push_back(std::move(c));
  }
  return out;
}

void placeFunctionKeys(toolkit::Form& form, float firstRowTop, float secondRowTop) {
  toolkit::Control& help = form.control("ComHelp");
  help.top = firstRowTop;
  help.left = 700;
  help.width = 1800;
  help.height = 500;
  toolkit::Control& f5 = form.control("ComF5");
  for (std::size_t i = 1; i < kKeyOrder.size(); ++i) {
    toolkit::Control& c = form.control(kKeyOrder[i]);
    const bool firstRow = i < 4;
    // Index 4 is ComF5, which takes secondRowTop; indices 5 to 7 copy f5.top, which is set on the
    // pass before them, so the loop must run upward. Example: i = 6 (ComF7) gives left 700 + 2000
    // × 2 = 4700 and the second row's top.
    c.top = firstRow ? help.top : (i == 4 ? secondRowTop : f5.top);
    c.left = help.left + 2000.0f * static_cast<float>(i % 4);
    c.width = help.width;
    c.height = help.height;
  }
}

void hideFunctionKeys(toolkit::Form& form) {
  // Only Top changes, so the next placeFunctionKeys call finds the other sizes as they were.
  for (const char* name : kKeyOrder) form.control(name).top = -6000;
}

}  // namespace lookup
