/*
 * Formats the local time from the system clock as unpadded hours followed by zero-padded minutes
 * and seconds.
 */
#include "toolkit/clock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace toolkit {

Text SystemClock::timeOfDay() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return fromUtf8(buf);
}

}  // namespace toolkit
