/*
 * Checks the exact age calculation and the nine world records that a bout can change. A test sets
 * the marks and the boxers' totals, books boxer 20 in the red corner against boxer 30 in the blue,
 * and calls fight with 0 for a draw, 1 for a red win or 2 for a blue win. It then reads the record
 * table, the news and the morale field EmotionRecord. Since the bout itself adds one to the
 * totals, they are set one short of the value wanted. holdAllRecords comes before a test's own
 * marks and keeps the other records from being taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/world_records.h"
#include "bout_fixture.h"

namespace gm::testing {
namespace {

// Whole years and months are counted first, and the days left over borrow from the month before
// the game date. For 20.9.1990 on 12.4.2015, March lends 31 days: 31 - 20 + 12 = 23, giving 24
// years, 6 months and 23 days.
TEST(AgeYearsMonthsDays, OnTheGameDate) {
  struct Case {
    int gameDay, gameMonth, gameYear, isLeapYear, birthDay, birthMonth, birthYear;
    FighterAge age;
  } cases[] = {
      {12, 4, 2015, 0, 20, 9, 1990, {24, 6, 23}},
      {12, 4, 2015, 0, 12, 4, 1990, {25, 0, 0}},
      {12, 4, 2015, 0, 13, 4, 1990, {24, 11, 30}},
      {5, 1, 2016, 1, 20, 12, 1990, {25, 0, 16}},  // the month before January is December
      {2, 1, 2016, 1, 3, 1, 1990, {25, 11, 30}},
      {10, 3, 2016, 1, 20, 1, 1990, {26, 1, 19}},  // a 29-day February in a leap year
      {10, 3, 2015, 0, 20, 1, 1990, {25, 1, 18}},
      // A birth day later than the month before has: that month's days less
      // the birth day plus the game day, while that is above 0...
      {9, 5, 2015, 0, 31, 3, 1980, {35, 1, 8}},
      {2, 5, 2015, 0, 31, 1, 1990, {25, 3, 1}},
      {2, 3, 2016, 1, 30, 6, 1990, {25, 8, 1}},
      // ...and counted from that month's last day where it would be 0 or below.
      {1, 3, 2015, 0, 30, 6, 1990, {24, 8, 1}},
      {1, 3, 2015, 0, 31, 6, 1990, {24, 8, 1}},
      {1, 3, 2016, 1, 30, 6, 1990, {25, 8, 1}},
      {2, 3, 2015, 0, 31, 6, 1990, {24, 8, 2}},
      {3, 3, 2015, 0, 31, 6, 1990, {24, 8, 3}},
      {28, 2, 2015, 0, 30, 10, 1990, {24, 3, 29}},
  };
  // Two rows show the short-month rule. Born on a 31st, on 9.5.2015: April gives 30 - 31 + 9 = 8
  // days. Born on a 31st, on 3.3.2015: February gives 28 - 31 + 3 = 0, so the count runs from the
  // last day of February instead and yields 3.
  for (const Case& c : cases) {
    World w;
    // The leap flag is a field of its own beside the year, so it has to be set to match. It
    // decides the length of February: from 20.1. to 10.3. the days left over are 19 with it and 18
    // without.
    w.day = c.gameDay, w.month = c.gameMonth, w.year = c.gameYear, w.isLeapYear = c.isLeapYear;
    Boxer b;
    b.BirthDay = c.birthDay, b.BirthMonth = c.birthMonth, b.BirthYear = c.birthYear;
    const FighterAge a = ageYearsMonthsDays(w, b);
    EXPECT_EQ(a, c.age) << c.birthDay << "." << c.birthMonth << "." << c.birthYear << " on " << c.gameDay << "."
                        << c.gameMonth << "." << c.gameYear << ": " << a.fighterYears << " " << a.fighterMonths << " "
                        << a.fighterDays;
    EXPECT_GE(a.fighterDays, 0);
  }
}

using WorldRecords = BoutFixture;

TEST_F(WorldRecords, FirstBoutOfANewGameTakesEveryRecordSilently) {
  // No marks are set here, so all nine records are still vacant and a single bout fills them.
  book(20, 30);
  b(20).BirthYear = 1985;  // red is older
  // Put at the top of the scale to leave room for three steps down, one each for most losses,
  // longest winless streak and longest losing streak.
  b(30).EmotionRecord = 6;
  fight(1, "KO");
  EXPECT_TRUE(news.empty());
  const std::string red = "First20 Sur20", blue = "First30 Sur30";
  // The winner takes entries 1, 3 and 5 and the loser 2, 4 and 6. Entry 7 counts fights, where
  // both have 1 and red is tested first; entry 8 goes to the older boxer and 9 to the younger.
  const std::string holders[] = {red, blue, red, blue, red, blue, red, red, blue};
  const int values[] = {1, 1, 1, 1, 1, 1, 1};
  for (int e = 1; e <= totalWorldRecords; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(w.worldRecord[e].holder, holders[e - 1]);
    EXPECT_EQ(w.worldRecord[e].day, 18);
    EXPECT_EQ(w.worldRecord[e].month, 4);
    EXPECT_EQ(w.worldRecord[e].year, 2015);
    // Entries 8 and 9 hold an age in years, months and days, so they have no count to compare.
    if (e <= 7) {
      EXPECT_EQ(w.worldRecord[e].record, values[e - 1]);
    }
  }
  EXPECT_EQ(w.worldRecord[8].recordYears, 30);
  EXPECT_EQ(w.worldRecord[8].recordMonths, 3);
  EXPECT_EQ(w.worldRecord[8].recordDays, 17);
  EXPECT_EQ(w.worldRecord[9].recordYears, 25);
  EXPECT_EQ(b(30).EmotionRecord, 3) << "the loser's three records each lower his morale";
  EXPECT_EQ(b(20).EmotionRecord, 6) << "the winner's rise stops at 6";
}

TEST_F(WorldRecords, FirstBoxerTestedTakesBothAgeRecords) {
  book(20, 30);
  // Being level is not enough to take a record, so red, tested first, holds both age records
  // although blue is exactly as old. A draw still counts as unbeaten and as winless, which gives
  // red entries 3 and 4 as well.
  fight(0, "Pts");  // both born 1.1.1990: blue only ties red
  for (int e : {8, 9}) {
    EXPECT_EQ(w.worldRecord[e].holder, "First20 Sur20") << e;
    EXPECT_EQ(w.worldRecord[e].recordYears, 25);
    EXPECT_EQ(w.worldRecord[e].recordMonths, 3);
    EXPECT_EQ(w.worldRecord[e].recordDays, 17);
  }
  EXPECT_EQ(w.worldRecord[1].holder, "Vacant") << "a draw tests no record of wins";
  EXPECT_EQ(w.worldRecord[2].holder, "Vacant");
  EXPECT_EQ(w.worldRecord[3].holder, "First20 Sur20");
  EXPECT_EQ(w.worldRecord[4].holder, "First20 Sur20");
}

// One of the six announced records, its mark 12 set on 4.7.2015, against a
// boxer who ends the bout one short of it, level with it, or one past it.
struct AnnouncedCase {
  int entry;
  int matchWinner;  // the bout that brings the red boxer to his value
  // Change in the red boxer's EmotionRecord when he breaks the mark: up for records of winning,
  // down for records of losing.
  int moraleStep;
  const char* text;  // with 13 and the red boxer's name
};

// Leaves the red boxer one short of value, so that the bout itself brings him there. For value 13
// in entry 5, 12 wins and a win streak of 12 become 13. The streak cases set the matching total
// too, and entries 3 and 4 get only wins or only losses, because a single fight of the other kind
// would rule him out.
void prepare(BoutWorld& f, int entry, int value) {
  Boxer& red = f.b(20);
  switch (entry) {
    case 1: red.Wins = value - 1; break;
    case 2: red.Losses = value - 1; break;
    case 3: red.Wins = value - 1; break;
    case 4: red.Losses = value - 1; break;
    case 5: red.Wins = red.WinStreak = value - 1; break;
    case 6: red.Losses = red.LossStreak = value - 1; break;
  }
}

TEST_F(WorldRecords, EachAnnouncedRecordSetBeatenAndTied) {
  const AnnouncedCase cases[] = {
      {1, 1, 1,
       "With a total of 13 wins, First20 Sur20 has broken the record for most wins by a boxer, which has stood since "
       "4.7.2015!"},
      {2, 2, -1,
       "With a total of 13 defeats, First20 Sur20 has broken the record for most losses by a boxer, which has stood "
       "since 4.7.2015!"},
      {3, 1, 1,
       "By taking part in 13 fights without suffering a single defeat, First20 Sur20 has broken the record for longest "
       "undefeated streak, which has stood since 4.7.2015!"},
      {4, 2, -1,
       "By taking part in 13 fights without achieving a single win, First20 Sur20 has broken the record for longest "
       "win-less streak, which has stood since 4.7.2015!"},
      {5, 1, 1,
       "By winning 13 fights in a row, First20 Sur20 has broken the record for longest win streak, which has stood "
       "since 4.7.2015!"},
      {6, 2, -1,
       "By losing 13 fights in a row, First20 Sur20 has broken the record for longest losing streak, which has stood "
       "since 4.7.2015!"},
  };
  for (const AnnouncedCase& c : cases) {
    for (int value : {12, 13}) {
      SCOPED_TRACE("record " + std::to_string(c.entry) + " reached " + std::to_string(value));
      // A fresh world for each run, so that neither news nor morale carries over from the case
      // before.
      BoutWorld f;
      f.holdAllRecords();
      f.w.worldRecord[c.entry] = WorldRecord{"Old Timer", 4, 7, 2015, 12, 0, 0, 0};
      prepare(f, c.entry, value);
      // The middle of the scale, since entry 5 can raise it by two and entry 6 can lower it by
      // two.
      f.b(20).EmotionRecord = 3;
      f.book(20, 30);
      f.fight(c.matchWinner, "Pts");
      const WorldRecord& r = f.w.worldRecord[c.entry];
      // Streak morale is kept out of the way: the second of a streak moves it too.
      const int streakStep = c.entry == 5 ? 1 : c.entry == 6 ? -1 : 0;
      // Drawing level with the mark of 12 changes neither holder nor date and makes no news; only
      // 13 breaks it.
      if (value == 12) {
        EXPECT_EQ(r, (WorldRecord{"Old Timer", 4, 7, 2015, 12, 0, 0, 0}));
        EXPECT_TRUE(f.news.empty());
        EXPECT_EQ(f.b(20).EmotionRecord, 3 + streakStep);
      } else {
        EXPECT_EQ(r, (WorldRecord{"First20 Sur20", 18, 4, 2015, 13, 0, 0, 0}));
        EXPECT_EQ(f.news, News{c.text});
        // For entry 5 this is 3 + 1 + 1 = 5, for entry 6 it is 3 - 1 - 1 = 1. In the other entries
        // only the record itself moves morale.
        EXPECT_EQ(f.b(20).EmotionRecord, 3 + streakStep + c.moraleStep);
      }
    }
  }
}

TEST_F(WorldRecords, FirstSettingOfEachAnnouncedRecordIsSilent) {
  holdAllRecords();
  // Blank entries are what keeps the news quiet, not the mark of 0: a mark of 0 that has a holder
  // and a date is announced when it is broken, as the test of six breaks shows.
  for (int e = 1; e <= 6; ++e) w.worldRecord[e] = WorldRecord{};
  book(20, 30);
  b(20).WinStreak = 0;
  fight(1, "Pts");
  EXPECT_TRUE(news.empty());
  for (int e = 1; e <= 6; ++e) {
    EXPECT_EQ(w.worldRecord[e].record, 1) << e;
    EXPECT_EQ(w.worldRecord[e].year, 2015) << e;
  }
}

TEST_F(WorldRecords, UnbeatenAndWinlessNeedACleanRecord) {
  holdAllRecords();
  w.worldRecord[3] = WorldRecord{"Old Timer", 4, 7, 2015, 6, 0, 0, 0};
  w.worldRecord[4] = WorldRecord{"Old Timer", 4, 7, 2015, 6, 0, 0, 0};
  book(20, 30);
  // Both kinds of fight count towards the unbeaten run: 4 wins and 3 draws, plus tonight's draw,
  // make 8 against a mark of 6. His wins in turn keep him out of the winless record.
  b(20).Wins = 4, b(20).Draws = 3;            // unbeaten: a draw makes 8
  b(30).Losses = 9, b(30).Wins = 1;           // a win spoils the winless mark
  fight(0, "Pts");
  EXPECT_EQ(w.worldRecord[3].holder, "First20 Sur20");
  EXPECT_EQ(w.worldRecord[3].record, 8);
  EXPECT_EQ(w.worldRecord[4].holder, "Old Timer");
  ASSERT_EQ(news.size(), 1u);

  BoutWorld f;
  f.holdAllRecords();
  f.w.worldRecord[3] = WorldRecord{"Old Timer", 4, 7, 2015, 6, 0, 0, 0};
  f.book(20, 30);
  // He ends on 11 fights, well past the mark of 6, so only the one defeat can keep the record from
  // him.
  f.b(20).Wins = 9, f.b(20).Losses = 1;  // beaten once: not a candidate however many he wins
  f.fight(1, "Pts");
  EXPECT_EQ(f.w.worldRecord[3].holder, "Old Timer");
}

TEST_F(WorldRecords, DrawTestsOnlyTheUnbeatenAndWinlessRecordsRedFirst) {
  holdAllRecords();
  for (int e = 3; e <= 4; ++e) w.worldRecord[e] = WorldRecord{"Old Timer", 4, 7, 2015, 2, 0, 0, 0};
  w.worldRecord[1] = WorldRecord{"Old Timer", 4, 7, 2015, 0, 0, 0, 0};
  book(20, 30);
  b(20).Draws = 2;  // red reaches 3 in both, blue 4: both beat each record in turn
  b(30).Draws = 3;
  fight(0, "Pts");
  EXPECT_EQ(w.worldRecord[1].holder, "Old Timer");
  EXPECT_EQ(w.worldRecord[3].holder, "First30 Sur30");
  EXPECT_EQ(w.worldRecord[4].holder, "First30 Sur30");
  // Each record is finished for both corners before the next one starts: red then blue for entry
  // 3, red then blue for entry 4.
  ASSERT_EQ(news.size(), 4u);
  EXPECT_NE(news[0].find("3 fights without suffering a single defeat, First20 Sur20"), std::string::npos);
  EXPECT_NE(news[1].find("4 fights without suffering a single defeat, First30 Sur30"), std::string::npos);
  EXPECT_NE(news[1].find("since 18.4.2015!"), std::string::npos) << "red's mark of tonight was broken";
  EXPECT_NE(news[2].find("3 fights without achieving a single win, First20 Sur20"), std::string::npos);
  EXPECT_NE(news[3].find("4 fights without achieving a single win, First30 Sur30"), std::string::npos);
}

// A draw tests red, then blue, against the mark red may just have set: blue
// takes it only with a strictly better value, so red keeps a tie.
TEST_F(WorldRecords, InADrawRedKeepsATieAndBlueNeedsABetterValue) {
  struct Case {
    int entry;
    int blueAhead;  // blue's value after the bout less red's
    const char* holder;
    int record;
    size_t announcements;
  } cases[] = {
      {3, 0, "First20 Sur20", 5, 1}, {3, 1, "First30 Sur30", 6, 2}, {3, -1, "First20 Sur20", 5, 1},
      {4, 0, "First20 Sur20", 5, 1}, {4, 1, "First30 Sur30", 6, 2}, {4, -1, "First20 Sur20", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("record " + std::to_string(c.entry) + ", blue ahead by " + std::to_string(c.blueAhead));
    BoutWorld f;
    f.holdAllRecords();
    f.w.worldRecord[c.entry] = WorldRecord{"Old Timer", 4, 7, 2015, 4, 0, 0, 0};
    f.book(20, 30);
    f.b(20).Draws = 4;  // 5 after the draw: unbeaten and winless alike
    // With blueAhead at 1 he goes from 5 draws to 6 and beats the 5 red has just set. At 0 both
    // end on 5, and at -1 he ends on 4, level only with the old mark.
    f.b(30).Draws = 4 + c.blueAhead;
    f.b(20).EmotionRecord = f.b(30).EmotionRecord = 3;
    f.fight(0, "Pts");
    const WorldRecord& r = f.w.worldRecord[c.entry];
    EXPECT_EQ(r.holder, c.holder);
    EXPECT_EQ(r.record, c.record);
    ASSERT_EQ(f.news.size(), c.announcements);
    // The first line is red's in all six cases, because he beats the old mark of 4 before blue is
    // tested.
    EXPECT_NE(f.news[0].find(" 5 fights without"), std::string::npos) << f.news[0];
    EXPECT_NE(f.news[0].find("First20 Sur20 has broken"), std::string::npos) << f.news[0];
    EXPECT_NE(f.news[0].find("since 4.7.2015!"), std::string::npos) << f.news[0];
    if (c.announcements == 2) {
      EXPECT_NE(f.news[1].find(" 6 fights without"), std::string::npos) << f.news[1];
      EXPECT_NE(f.news[1].find("since 18.4.2015!"), std::string::npos) << "red's mark of tonight";
    }
    const int step = c.entry == 3 ? 1 : -1;
    // Red keeps his morale step even where blue takes the record from him the same night.
    EXPECT_EQ(f.b(20).EmotionRecord, 3 + step);
    EXPECT_EQ(f.b(30).EmotionRecord, c.announcements == 2 ? 3 + step : 3);
  }
}

TEST_F(WorldRecords, HolderWhoImprovesHisOwnRecordBreaksItAgain) {
  holdAllRecords();
  // The holder's name is the red boxer's own. He gets no special treatment: going from 7 to 8 is
  // announced, quotes the date of his earlier mark, and raises his morale again.
  w.worldRecord[1] = WorldRecord{"First20 Sur20", 11, 4, 2015, 7, 0, 0, 0};
  book(20, 30);
  b(20).Wins = 7;
  b(20).EmotionRecord = 2;
  fight(1, "Pts");
  EXPECT_EQ(news, News{"With a total of 8 wins, First20 Sur20 has broken the record for most wins by a boxer, which "
                       "has stood since 11.4.2015!"});
  EXPECT_EQ(b(20).EmotionRecord, 3);
}

TEST_F(WorldRecords, SixBreaksOfAWinAreAnnouncedInTheirOrder) {
  holdAllRecords();
  // The marks are 0 but have a holder and a date, so values of 1 break them and are announced,
  // unlike the first setting of a vacant record.
  for (int e = 1; e <= 6; ++e) w.worldRecord[e] = WorldRecord{"Old Timer", 4, 7, 2015, 0, 0, 0, 0};
  book(20, 30);
  // Blue wins here, so the lines alternate between blue for the winning records and red for the
  // losing ones, in the order of the entries.
  fight(2, "Cut");
  ASSERT_EQ(news.size(), 6u);
  const char* starts[] = {"With a total of 1 wins, First30", "With a total of 1 defeats, First20",
                          "By taking part in 1 fights without suffering a single defeat, First30",
                          "By taking part in 1 fights without achieving a single win, First20",
                          "By winning 1 fights in a row, First30", "By losing 1 fights in a row, First20"};
  // Searching backwards from position 0 can only match at the start, so this is a test of the
  // prefix.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(news[i].rfind(starts[i], 0), 0u) << news[i];
}

TEST_F(WorldRecords, MostFightsIsTakenSilentlyAndRedKeepsATie) {
  holdAllRecords();
  w.worldRecord[7] = WorldRecord{"Old Timer", 4, 7, 2015, 10, 0, 0, 0};
  book(20, 30);
  // Both reach 11 fights by different routes, wins for red and defeats for blue. Red is tested
  // first and beats the 10, after which blue's 11 is only a tie.
  b(20).Wins = 10;
  b(30).Losses = 10;
  b(20).EmotionRecord = b(30).EmotionRecord = 4;
  fight(2, "Pts");
  EXPECT_EQ(w.worldRecord[7], (WorldRecord{"First20 Sur20", 18, 4, 2015, 11, 0, 0, 0}));
  EXPECT_TRUE(news.empty());
  EXPECT_EQ(b(20).EmotionRecord, 4);
  EXPECT_EQ(b(30).EmotionRecord, 4);

  BoutWorld f;
  f.holdAllRecords();
  f.w.worldRecord[7] = WorldRecord{"Old Timer", 4, 7, 2015, 10, 0, 0, 0};
  f.book(20, 30);
  f.b(20).Wins = 9;  // one short of the mark after the bout: tied
  f.fight(1, "Pts");
  EXPECT_EQ(f.w.worldRecord[7].holder, "Old Timer");
}

TEST_F(WorldRecords, AgeRecordsOlderAndYoungerAtTheirBounds) {
  // The oldest at 30 years 2 months; the youngest at 21 years 5 months 10 days.
  auto records = [](BoutWorld& f) {
    // All records are held first and these two then overwritten; the other way round the bounds
    // set here could be lost.
    f.holdAllRecords();
    f.w.worldRecord[8] = WorldRecord{"Old Timer", 4, 7, 2015, 0, 30, 2, 10};
    f.w.worldRecord[9] = WorldRecord{"Young One", 4, 7, 2015, 0, 21, 5, 10};
  };
  // Worked out from 18.4.2015 by the day rule, so each case states its age.
  struct Aged {
    int birthDay, birthMonth, birthYear;
    FighterAge age;
    bool older, younger;
  } aged[] = {
      {8, 2, 1985, {30, 2, 10}, false, false},  // level with the oldest
      {7, 2, 1985, {30, 2, 11}, true, false},
      {28, 1, 1985, {30, 2, 21}, true, false},
      {19, 2, 1985, {30, 1, 30}, false, false},  // 29 days before: fewer months, more days
      {8, 11, 1993, {21, 5, 10}, false, false},  // level with the youngest
      {9, 11, 1993, {21, 5, 9}, false, true},
      {17, 12, 1993, {21, 4, 1}, false, true},
  };
  // Ages compare by years, then months, then days. The boxer born on 19.2.1985 has 30 days against
  // the record's 10 but only 1 month against 2, so he is not older.
  for (const Aged& a : aged) {
    SCOPED_TRACE(std::to_string(a.birthDay) + "." + std::to_string(a.birthMonth) + "." + std::to_string(a.birthYear));
    BoutWorld f;
    records(f);
    f.book(20, 30);
    f.b(20).BirthDay = a.birthDay, f.b(20).BirthMonth = a.birthMonth, f.b(20).BirthYear = a.birthYear;
    f.b(30).BirthYear = 1989;  // 26: takes neither
    // Checks the table's own age before the bout, so that a wrong date in a row is not mistaken
    // for a wrong record.
    ASSERT_EQ(ageYearsMonthsDays(f.w, f.b(20)), a.age);
    f.fight(1, "Pts");
    EXPECT_TRUE(f.news.empty());
    EXPECT_EQ(f.w.worldRecord[8].holder, a.older ? "First20 Sur20" : "Old Timer");
    EXPECT_EQ(f.w.worldRecord[9].holder, a.younger ? "First20 Sur20" : "Young One");
    // Picks entry 9 when neither record was taken, which does no harm because it is read only
    // inside the condition below.
    const WorldRecord& taken = f.w.worldRecord[a.older ? 8 : 9];
    if (a.older || a.younger) {
      EXPECT_EQ(taken.recordYears, a.age.fighterYears);
      EXPECT_EQ(taken.recordMonths, a.age.fighterMonths);
      EXPECT_EQ(taken.recordDays, a.age.fighterDays);
      EXPECT_EQ(taken.day, 18);
    }
  }
}

TEST_F(WorldRecords, HoldersAreNamedAsTheSnapshotNamesThem) {
  book(20, 30);
  // Changed after the booking and before the bout, while the boxer in the world is left as he was.
  // The record must therefore take its name from the snapshot.
  snapshot.redFirstName = "Snap";
  snapshot.redSurname = "Shot";
  fight(1, "Pts");
  EXPECT_EQ(w.worldRecord[1].holder, "Snap Shot");
}

}  // namespace
}  // namespace gm::testing
