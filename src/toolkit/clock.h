#pragma once

#include "toolkit/text.h"

namespace toolkit {

// The time of day as text: hours, minutes and seconds separated by colons, the hours with
// one or two digits ("9:05:07", "21:05:07").
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Text timeOfDay() const = 0;
};

class SystemClock final : public Clock {
 public:
  Text timeOfDay() const override;
};

// A clock that shows whatever time it is set to, for tests.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Text time = u"12:00:00") : time_(std::move(time)) {}
  void set(Text time) { time_ = std::move(time); }
  Text timeOfDay() const override { return time_; }

 private:
  Text time_;
};

}  // namespace toolkit
