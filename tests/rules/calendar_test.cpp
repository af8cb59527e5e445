/*
 * Steps the game calendar day by day and checks the date, the weekday and the leap-year cycle. The
 * world stores these separately and each step moves them together, so a test has to set matching
 * values before it starts.
 */
#include <gtest/gtest.h>

#include <map>

#include "rules/calendar.h"

namespace gm {
namespace {

// Holding the cycle fields next to the date lets one comparison cover everything a step may change
// except the weekday.
struct Date {
  int year, month, day, leapYearCount, isLeapYear;
  bool operator==(const Date&) const = default;
};

World on(const Date& d) {
  World w;
  w.year = d.year, w.month = d.month, w.day = d.day;
  w.leapYearCount = d.leapYearCount, w.isLeapYear = d.isLeapYear;
  return w;
}

Date dateOf(const World& w) { return {w.year, w.month, w.day, w.leapYearCount, w.isLeapYear}; }

TEST(AdvanceCalendarDay, MonthAndYearEndsInTheLeapCycle) {
  // leapYearCount runs from 1 to 4 and moves on at New Year; the year with count 1 is the leap
  // year. From 2015 with count 4 the step leads to 2016 with count 1 and isLeapYear 1.
  struct Case {
    Date from, to;
  } cases[] = {
      {{2015, 2, 28, 4, 0}, {2015, 3, 1, 4, 0}},
      {{2016, 2, 28, 1, 1}, {2016, 2, 29, 1, 1}},
      {{2016, 2, 29, 1, 1}, {2016, 3, 1, 1, 1}},
      {{2015, 12, 31, 4, 0}, {2016, 1, 1, 1, 1}},
      {{2016, 12, 31, 1, 1}, {2017, 1, 1, 2, 0}},
      {{2018, 12, 31, 3, 0}, {2019, 1, 1, 4, 0}},
      {{2019, 12, 31, 4, 0}, {2020, 1, 1, 1, 1}},
      // No century rule: the fourth year of the cycle is a leap year.
      {{2099, 12, 31, 4, 0}, {2100, 1, 1, 1, 1}},
      {{2015, 4, 30, 4, 0}, {2015, 5, 1, 4, 0}},
      {{2015, 5, 31, 4, 0}, {2015, 6, 1, 4, 0}},
      {{2015, 6, 30, 4, 0}, {2015, 7, 1, 4, 0}},
      {{2015, 4, 12, 4, 0}, {2015, 4, 13, 4, 0}},
  };
  for (const Case& c : cases) {
    World w = on(c.from);
    advanceCalendarDay(w);
    EXPECT_EQ(dateOf(w), c.to) << c.from.day << "." << c.from.month << "." << c.from.year;
  }
}

TEST(AdvanceCalendarDay, WeekdayCyclesAcrossMonthAndYearEnds) {
  const char* week[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (const Date& d : {Date{2015, 4, 12, 4, 0}, Date{2015, 12, 31, 4, 0}, Date{2016, 2, 28, 1, 1}}) {
    World w = on(d);
    // The weekday is simply declared to be Sunday, whatever the real calendar says, because it
    // advances by name and not from the date.
    w.dayText = "Sunday";
    for (int i = 1; i <= 15; ++i) {
      advanceCalendarDay(w);
      // Fifteen steps make two full weeks and a day, so step 7 is Sunday again and step 15 is
      // Monday.
      EXPECT_EQ(w.dayText, week[i % 7]) << i;
    }
  }
}

// Five years from a new game, one step at a time: the right weekdays for the
// real calendar, and 29 February only in the years of the cycle.
TEST(AdvanceCalendarDay, FiveYearsFromANewGame) {
  World w;  // Sunday 12.4.2015
  std::map<int, int> daysInYear;
  int leapDays = 0;
  while (w.year < 2021) {
    advanceCalendarDay(w);
    // Counts the day just reached. 2015 starts in April and 2021 ends the loop on its first day,
    // so only the years between have full counts.
    ++daysInYear[w.year];
    if (w.month == 2 && w.day == 29) {
      ++leapDays;
      EXPECT_TRUE(w.year == 2016 || w.year == 2020) << w.year;
    }
    ASSERT_GE(w.day, 1);
    ASSERT_LE(w.day, 31);
    if (w.year == 2016 && w.month == 1 && w.day == 1) {
      EXPECT_EQ(w.dayText, "Friday");
    }
    if (w.year == 2020 && w.month == 2 && w.day == 29) {
      EXPECT_EQ(w.dayText, "Saturday");
    }
  }
  EXPECT_EQ(leapDays, 2);
  EXPECT_EQ(daysInYear[2016], 366);
  EXPECT_EQ(daysInYear[2017], 365);
  EXPECT_EQ(daysInYear[2020], 366);
  EXPECT_EQ(w.dayText, "Friday") << "1.1.2021";
}

TEST(NextDayText, ANameThatIsNoWeekdayGoesOnFromMonday) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(nextDayText("Caturday"), "Monday");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Caturday"), std::string::npos);
}

}  // namespace
}  // namespace gm
