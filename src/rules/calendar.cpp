/*
 * Steps the game's date and weekday name forward one day, carrying over into the month, the year
 * and the leap cycle.
 */
#include "rules/calendar.h"

#include <cstdio>
#include <iterator>

#include "rules/dates.h"

namespace gm {

namespace {
constexpr const char* weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}  // namespace

std::string nextDayText(const std::string& dayText) {
  const int n = static_cast<int>(std::size(weekdays));
  for (int i = 0; i < n; ++i)
    if (dayText == weekdays[i]) return weekdays[(i + 1) % n];
  std::fprintf(stderr, "glovemont: day name \"%s\" is no weekday; the next day is taken as Monday\n",
               dayText.c_str());
  return weekdays[0];
}

void advanceCalendarDay(World& w) {
  ++w.day;
  w.dayText = nextDayText(w.dayText);
  // The length is taken before month, year or leap flag change: 31 December becomes day 32, passes
  // 31 and rolls to 1 January.
  const int monthDays = daysInMonth(w, w.month);
  if (w.day > monthDays) {
    w.day = 1;
    if (++w.month == 13) {
      w.month = 1;
      ++w.year;
      // Past leapCycle the count wraps to 1, which marks the leap year.
      if (++w.leapYearCount > leapCycle) {
        w.leapYearCount = 1;
        w.isLeapYear = 1;
      } else {
        w.isLeapYear = 0;
      }
    }
  }
}

}  // namespace gm
