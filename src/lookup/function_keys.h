#pragma once

#include <vector>

#include "toolkit/form.h"

namespace lookup {

// The eight function-key buttons of the lookup and word list windows (F1 ... F8), in the
// order they stack, front to back, out of sight until a window places them. Only the F2
// and F8 buttons act. Tab order runs F1, F2, F3, F4, F6, F7, F8, F5 from firstTabIndex.
std::vector<toolkit::Control> functionKeyButtons(int firstTabIndex);

// Places the buttons in two rows of four, 1800 x 500 twips each, from Left 700 in steps of
// 2000: F1-F4 at firstRowTop, F5-F8 at secondRowTop.
void placeFunctionKeys(toolkit::Form& form, float firstRowTop, float secondRowTop);

// Moves the eight buttons out of sight (Top -6000), keeping everything else.
void hideFunctionKeys(toolkit::Form& form);

}  // namespace lookup
