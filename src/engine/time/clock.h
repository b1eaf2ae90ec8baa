// The wall clock, behind an interface so that tests can cross midnight at will.
#pragma once

#include "engine/time/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC.
  virtual TimeSpan UtcOffset() const = 0;

  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(); }
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime local, TimeSpan utcOffset = {}) : local_(local), utcOffset_(utcOffset) {}

  void Set(DateTime local) { local_ = local; }
  void Advance(TimeSpan span) { local_ = local_ + span; }
  DateTime UtcNow() const override { return local_ - utcOffset_; }
  TimeSpan UtcOffset() const override { return utcOffset_; }

 private:
  DateTime local_;
  TimeSpan utcOffset_;
};

// The running app's clock.
const Clock& DeviceClock();

}  // namespace engine
