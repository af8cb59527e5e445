/*
 * Reads wall-clock and steady time from the system and converts between epoch seconds and the
 * machine's local time zone, with both clocks sharing toLocalTime.
 */
#include "engine/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace gm {

LocalTime toLocalTime(int64_t epoch) {
  std::time_t t = static_cast<std::time_t>(epoch);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool parseLocalTime(const char* text, int64_t& epochOut) {
  std::tm tm{};
  int y, mo, d, h, mi, s;
  char tail;
  // The trailing %c catches leftovers: "2015-04-26 00:13:20x" converts seven items, not six, and
  // is refused.
  if (std::sscanf(text, "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return false;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime work out daylight saving for that date; zero would shift summer
  // times where it applies.
  tm.tm_isdst = -1;
  epochOut = static_cast<int64_t>(std::mktime(&tm));
  return true;
}

int64_t SystemClock::epochSeconds() const { return static_cast<int64_t>(std::time(nullptr)); }
LocalTime SystemClock::localTime() const { return toLocalTime(epochSeconds()); }
int64_t SystemClock::monotonicMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime ManualClock::localTime() const { return toLocalTime(epochSeconds()); }

}  // namespace gm
