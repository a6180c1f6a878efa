#pragma once

namespace windows {

inline constexpr const char* LOOKUP = "WORD_MEAN_030729";
inline constexpr const char* WORD_LIST = "WORD_MEAN_02";
inline constexpr const char* TRAINING = "WORD_TRAINING_TEST";

}  // namespace windows
