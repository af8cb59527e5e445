/*
 * Calendar arithmetic on the world's date: a walk forward day by day, ages in whole years, and
 * dates written as text.
 */
#include "rules/dates.h"

namespace gm {

int daysInMonth(const World& w, int m) { return daysInMonth(m, w.isLeapYear == 1); }

EventDate dateAfterDays(const World& w, int n) {
  EventDate d{w.year, w.month, w.day};
  for (int i = 0; i < n; ++i) {
    ++d.Day;
    if (d.Day > daysInMonth(w, d.Month)) {
      d.Day = 1;
      // From 30.12 with n = 3: 31.12, then day 32 becomes 1.1 of the next year, then 2.1.
      if (++d.Month == 13) {
        d.Month = 1;
        ++d.Year;
      }
    }
  }
  return d;
}

int ageOnDate(const Boxer& b, int year, int month, int day) {
  // Born 12.4.1990, he is 24 on 11.4.2015 (25 less 1) and 25 a day later.
  const bool hadBirthday = b.BirthMonth < month || (b.BirthMonth == month && b.BirthDay <= day);
  return year - b.BirthYear - (hadBirthday ? 0 : 1);
}

int ageOnDate(const Boxer& b, const World& w) { return ageOnDate(b, w.year, w.month, w.day); }

std::string dottedDate(int day, int month, int year) {
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

std::string formatEventDate(const World& w, int e, const std::string& separator) {
  const EventDate& d = w.worldEvent[e];
  return "Saturday" + separator + dottedDate(d.Day, d.Month, d.Year);
}

}  // namespace gm
