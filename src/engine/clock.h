#pragma once
#include <cstdint>

namespace gm {

struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t epochSeconds() const = 0;
  virtual LocalTime localTime() const = 0;
  // Never goes backwards; the ad wait counts on it.
  virtual int64_t monotonicMs() const = 0;
};

class SystemClock : public Clock {
 public:
  int64_t epochSeconds() const override;
  LocalTime localTime() const override;
  int64_t monotonicMs() const override;
};

// Virtual time for headless runs: starts at a given moment and moves only when advanced.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t startEpoch = 1430000000) : startEpoch_(startEpoch) {}
  int64_t epochSeconds() const override { return startEpoch_ + elapsedMs_ / 1000; }
  LocalTime localTime() const override;
  int64_t monotonicMs() const override { return elapsedMs_; }
  void advanceMs(int64_t ms) { elapsedMs_ += ms; }
  void setStart(int64_t epoch) { startEpoch_ = epoch; }

 private:
  int64_t startEpoch_;
  int64_t elapsedMs_ = 0;
};

LocalTime toLocalTime(int64_t epoch);
// Parses "YYYY-MM-DD HH:MM:SS" as local time; returns false on a malformed text.
bool parseLocalTime(const char* text, int64_t& epochOut);

}  // namespace gm
