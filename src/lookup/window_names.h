#pragma once

#include "toolkit/form.h"

namespace windows {

inline constexpr const char* LOOKUP = "WORD_MEAN_030729";
inline constexpr const char* WORD_LIST = "WORD_MEAN_02";
inline constexpr const char* TRAINING = "WORD_TRAINING_TEST";

// Every window stands at the same place with the same outer size (twips).
inline void placeWindow(toolkit::Form& form) {
  form.top = 50;
  form.left = 200;
  form.height = 8400;
  form.width = 11500;
}

}  // namespace windows
