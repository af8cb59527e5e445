#pragma once

namespace gm {

// Days of month m (1..12) in a common or a leap year; 31 for any other m,
// as the calendar has always answered.
constexpr int daysInMonth(int m, bool leapYear) {
  switch (m) {
    case 2:
      return leapYear ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

// Whether day and month name a day that a year, leap or common, has.
constexpr bool isRealDay(int day, int month, bool leapYear) {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, leapYear);
}

// The device's calendar keeps the century rule (2100 is a common year); the
// game's own calendar does not, and counts its leap years by leapYearCount.
constexpr bool isDeviceLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

}  // namespace gm
