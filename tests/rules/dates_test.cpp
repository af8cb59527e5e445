/*
 * Pins down the calendar rules with fixed dates: month lengths, counting days forward, ages and
 * the printed forms. The dates start from a default World, which stands at 12.4.2015, or from one
 * built by dateOf. Leap years come from the world's isLeapYear flag and not from the year number,
 * so the tests set the two separately.
 */
#include <gtest/gtest.h>

#include "rules/dates.h"

namespace gm {
namespace {

TEST(DaysInMonth, EveryMonthInBothKindsOfYear) {
  const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  World w;
  for (int leap : {0, 1}) {
    w.isLeapYear = leap;
    for (int m = 1; m <= 12; ++m) {
      const int days = leap == 1 && m == 2 ? 29 : common[m - 1];
      EXPECT_EQ(daysInMonth(m, leap == 1), days) << m;
      EXPECT_EQ(daysInMonth(w, m), days) << m << " of the game's year";
    }
  }
}

// Takes the leap flag as given, so a test can pair it with any year, as 2015 with 1 below.
World dateOf(int year, int month, int day, int leap) {
  World w;
  w.year = year;
  w.month = month;
  w.day = day;
  w.isLeapYear = leap;
  return w;
}

TEST(DateAfterDays, NewGameEventDates) {
  const World w;  // Sunday 12.4.2015
  const EventDate expected[] = {{2015, 4, 18}, {2015, 4, 25}, {2015, 5, 2}, {2015, 5, 9}, {2015, 5, 16}};
  // Six days lead from Sunday to the first Saturday, then seven more each time; 12 + 20 = 32
  // passes April's 30 days and gives 2 May.
  const int days[] = {6, 13, 20, 27, 34};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dateAfterDays(w, days[i]), expected[i]) << days[i];
  EXPECT_EQ(w.day, 12) << "the game date itself does not move";
}

TEST(DateAfterDays, FebruaryHas29DaysOnlyInALeapYear) {
  EXPECT_EQ(dateAfterDays(dateOf(2016, 2, 27, 1), 2), (EventDate{2016, 2, 29}));
  EXPECT_EQ(dateAfterDays(dateOf(2016, 2, 27, 1), 3), (EventDate{2016, 3, 1}));
  EXPECT_EQ(dateAfterDays(dateOf(2017, 2, 27, 0), 2), (EventDate{2017, 3, 1}));
}

TEST(DateAfterDays, LeapFlagOfTheStartingYearHoldsPastNewYear) {
  // From December of a leap year into the next February: still 29 days.
  EXPECT_EQ(dateAfterDays(dateOf(2015, 12, 31, 1), 1), (EventDate{2016, 1, 1}));
  // 31 days reach 31 January and the other 29 reach 29 February; with the flag at 0 the last of
  // them falls on 1 March.
  EXPECT_EQ(dateAfterDays(dateOf(2015, 12, 31, 1), 60), (EventDate{2016, 2, 29}));
  EXPECT_EQ(dateAfterDays(dateOf(2015, 12, 31, 0), 60), (EventDate{2016, 3, 1}));
}

TEST(AgeOnDate, BirthdayCountsFromItsOwnDay) {
  Boxer b;
  b.BirthYear = 1990;
  struct Case {
    // Against 12.4.2015, a birthday on that very day already counts, 2015 - 1990 = 25, and one a
    // day later gives 24. 31 March and 1 May show that the month decides before the day.
    int month, day, age;
  } cases[] = {{4, 12, 25}, {4, 13, 24}, {3, 31, 25}, {5, 1, 24}, {1, 1, 25}, {12, 31, 24}};
  for (const Case& c : cases) {
    b.BirthMonth = c.month;
    b.BirthDay = c.day;
    EXPECT_EQ(ageOnDate(b, World{}), c.age) << c.month << "/" << c.day;
  }
}

TEST(DottedDate, NoLeadingZeros) { EXPECT_EQ(dottedDate(7, 3, 2021), "7.3.2021"); }

TEST(FormatEventDate, BothSeparatorsWithoutLeadingZeros) {
  World w;
  w.worldEvent[2] = {2015, 5, 2};
  w.worldEvent[5] = {2016, 12, 31};
  EXPECT_EQ(formatEventDate(w, 2, eventDateInline), "Saturday 2.5.2015");
  EXPECT_EQ(formatEventDate(w, 2, eventDateTwoLines), "Saturday\n2.5.2015");
  EXPECT_EQ(formatEventDate(w, 5, eventDateInline), "Saturday 31.12.2016");
}

}  // namespace
}  // namespace gm
