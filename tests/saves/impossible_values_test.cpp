/*
 * Takes the save of a seeded new game as JSON, overwrites a few of its fields, and checks whether
 * worldFromSave accepts or refuses the result. Small helpers return closures that edit the table,
 * the case list pairs each closure with the start of the expected refusal, and one loop runs them
 * all. Each case edits its own copy of the same base save, so no case affects another. JSON arrays
 * count from 0 while the refusals count from 1, so element 2 of boxer is reported as boxer[3].
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "saves/saves.h"

namespace gm {
namespace {

using nlohmann::json;

// A seeded new game's save, made on 7.3.2021, in the game year 2015 (2016 is
// the game's next leap year).
json newGameSave() {
  testing::NewGame g(31);
  g.sign(95);
  // Must come before the save is taken: the test reads a booked licence out of the first red
  // corner.
  g.firstCard();
  // Dumped and parsed again, so the checks read values that went through JSON text, as those of a
  // save file do.
  return json::parse(saveTable(g.world, LocalTime{2021, 3, 7, 9, 5, 30}).dump());
}

// The key names have to match the save's exactly: operator[] on a mutable json object adds a
// missing key instead of failing, and the date under test would stay as it was.
void dateAt(json& at, const char* day, const char* month, const char* year, int d, int m, int y) {
  at[day] = d, at[month] = m, at[year] = y;
}
// Edits the second history entry of the third boxer. The numbers are captured by value because the
// closure runs in the test's loop, after this call has returned.
auto history(int d, int m, int y) {
  return [d, m, y](json& t) { dateAt(t["boxer"][2]["History"][1], "Day", "Month", "Year", d, m, y); };
}
auto savedOn(int d, int m, int y) {
  return [d, m, y](json& t) { dateAt(t, "actualDay", "actualMonth", "actualYear", d, m, y); };
}
// The entry counts from 1, as the refusals do, and must be at least 1: recordAge(8, 30, 12, 0)
// writes element 7, and the refusal names worldRecord[8].
auto recordAge(int entry, int years, int months, int days) {
  return [=](json& t) {
    // A reference, so the three writes land in the table; a plain json here would only change a
    // copy.
    json& r = t["worldRecord"][entry - 1];
    r["recordYears"] = years, r["recordMonths"] = months, r["recordDays"] = days;
  };
}
// Sets the four totals together because the load holds each result against the fights, but not
// their sum: with 10000000 in all four the save still loads, though the results add up to three
// times the fights.
auto managerResults(int fights, int wins, int losses, int draws) {
  return [=](json& t) {
    json& p = t["player"];
    p["TotalFights"] = fights, p["TotalWins"] = wins, p["TotalLosses"] = losses, p["TotalDraws"] = draws;
  };
}

// Values that play never writes are refused by the field's name; the edge
// values that play does write still load.
TEST(ImpossibleValues, EachIsRefusedByNameAndThePlayedEdgesLoad) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    // A string and not a pointer, because some of these texts are joined at run time. It holds the
    // start of the message only, so the end of the wording is left open.
    std::string refusal;  // empty: the save loads
  };
  const json base = newGameSave();
  // Taken from a corner of the card, so that the next-fight cases edit a boxer who really has a
  // bout ahead.
  const int booked = base["redFighter"][0].get<int>();
  auto nextFight = [booked](int d, int m, int y) {
    return [=](json& t) {
      // Licences count from 1 and the JSON array from 0: licence 12 would be element 11 here and
      // boxer[12] in the refusal.
      dateAt(t["boxer"][booked - 1], "NextFightDay", "NextFightMonth", "NextFightYear", d, m, y);
    };
  };
  const std::string bookedBoxer = "boxer[" + std::to_string(booked) + "].";
  // Where several parts of a bout's date are 0, the refusal names the year first, then the month,
  // then the day: 18.0.0 is refused for its year and 0.0.2015 for its month. The moment of saving
  // differs, as year 0 loads there.
  const Case cases[] = {
      // The moment of saving, on the device's calendar with its century rule.
      {"saved on 31 February", savedOn(31, 2, 2021), "actualDay is 31: 31.2.2021 is not a real date"},
      {"saved on 31 April", savedOn(31, 4, 2021), "actualDay is 31"},
      {"saved on 29 February of a common year", savedOn(29, 2, 2023), "actualDay is 29"},
      {"saved on 29 February 2100, a century", savedOn(29, 2, 2100), "actualDay is 29"},
      // Any year a device's clock may say stands, up to the year a billion.
      {"saved past the year a billion", savedOn(7, 3, 1000000001), "actualYear"},
      {"saved on 29 February of a common year far ahead", savedOn(29, 2, 999999999), "actualDay is 29"},
      {"saved in the year a billion", savedOn(7, 3, 1000000000), ""},
      {"saved in 10000", savedOn(1, 1, 10000), ""},
      {"saved in year 0", savedOn(7, 3, 0), ""},
      {"saved on 29 February 2024", savedOn(29, 2, 2024), ""},
      {"saved on 29 February 2000", savedOn(29, 2, 2000), ""},
      {"saved on the clock's first day west of Greenwich", savedOn(31, 12, 1969), ""},
      {"saved on the last day of 9999", savedOn(31, 12, 9999), ""},
      // A bout of the history, on the game's calendar: every fourth year leap.
      {"a bout on 31 February", history(31, 2, 2016), "boxer[3].History[2].Day is 31: 31.2.2016 is not a real date"},
      {"a bout on 31 June", history(31, 6, 2015), "boxer[3].History[2].Day is 31"},
      {"a bout on 29 February of a common year", history(29, 2, 2015), "boxer[3].History[2].Day is 29"},
      {"a bout dated without a year", history(18, 4, 0), "boxer[3].History[2].Year is 0"},
      {"a bout dated with a day only", history(18, 0, 0), "boxer[3].History[2].Year is 0"},
      {"a bout dated with a year only", history(0, 0, 2015), "boxer[3].History[2].Month is 0"},
      {"a bout dated without a day", history(0, 4, 2015), "boxer[3].History[2].Day is 0"},
      {"a bout on 29 February 2016", history(29, 2, 2016), ""},
      {"a bout on 29 February 2100, leap without a century rule", history(29, 2, 2100), ""},
      {"a bout on 31 December", history(31, 12, 2015), ""},
      {"the empty entry", history(0, 0, 0), ""},
      // The next fight of a booked boxer.
      {"a next fight on 31 April", nextFight(31, 4, 2015), bookedBoxer + "NextFightDay is 31"},
      {"a next fight without a year", nextFight(18, 4, 0), bookedBoxer + "NextFightYear is 0"},
      {"a next fight with a year only", nextFight(0, 0, 2015), bookedBoxer + "NextFightMonth is 0"},
      // The records' dates.
      {"a record set on 30 February", [](json& t) { dateAt(t["worldRecord"][1], "day", "month", "year", 30, 2, 2016); },
       "worldRecord[2].day is 30"},
      {"a record dated without a year", [](json& t) { dateAt(t["worldRecord"][0], "day", "month", "year", 12, 4, 0); },
       "worldRecord[1].year is 0"},
      {"a record set on 29 February 2016",
       [](json& t) { dateAt(t["worldRecord"][6], "day", "month", "year", 29, 2, 2016); }, ""},
      // An event's date (the schedule's own check also says it is no Saturday).
      {"an event on 31 February", [](json& t) { dateAt(t["worldEvent"][0], "Day", "Month", "Year", 31, 2, 2016); },
       "worldEvent[1].Day is 31"},
      // The manager's best ranking: a month and a year, set together.
      {"a best ranking without a year", [](json& t) { t["player"]["HighestRankMonth"] = 5; },
       "player.HighestRankYear is 0"},
      {"a best ranking without a month", [](json& t) { t["player"]["HighestRankYear"] = 2016; },
       "player.HighestRankMonth is 0"},
      {"a best ranking in February 2016",
       [](json& t) { t["player"]["HighestRankMonth"] = 2, t["player"]["HighestRankYear"] = 2016; }, ""},
      // The manager's results, each at most his fights.
      {"ten million wins of no fight", managerResults(0, countBound, 0, 0), "player.TotalWins is 10000000"},
      {"a loss of no fight", managerResults(0, 0, 1, 0), "player.TotalLosses is 1"},
      {"three draws of two fights", managerResults(2, 0, 0, 3), "player.TotalDraws is 3"},
      {"every fight won", managerResults(7, 7, 0, 0), ""},
      {"every result at the bound", managerResults(countBound, countBound, countBound, countBound), ""},
      // The age records.
      {"20 years, 1000 months and 1000 days", recordAge(8, 20, 1000, 1000), "worldRecord[8].recordMonths"},
      {"12 months", recordAge(8, 30, 12, 0), "worldRecord[8].recordMonths"},
      {"31 days", recordAge(8, 30, 0, 31), "worldRecord[8].recordDays"},
      {"the start value in the oldest record", recordAge(8, 99, 99, 999), "worldRecord[8].recordMonths is 99"},
      {"the start value's months with real years", recordAge(9, 20, 99, 999), "worldRecord[9].recordMonths is 99"},
      {"the start value's days alone", recordAge(9, 20, 5, 999), "worldRecord[9].recordDays is 999"},
      {"the start value in a taken record",
       [](json& t) { dateAt(t["worldRecord"][8], "day", "month", "year", 18, 4, 2015); },
       "worldRecord[9].recordMonths is 99"},
      {"11 months and 30 days", recordAge(8, 40, 11, 30), ""},
      {"the youngest record's start value", recordAge(9, 99, 99, 999), ""},
  };
  // The unchanged save must load, or a refusal below would say nothing about the change that was
  // made.
  ASSERT_TRUE(worldFromSave(base));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json t = base;
    c.change(t);
    std::string why;
    const std::optional<World> loaded = worldFromSave(t, &why);
    // An empty prefix matches every message, so the cases that must load are settled here and
    // never reach the prefix check.
    if (c.refusal.empty()) {
      EXPECT_TRUE(loaded) << why;
      continue;
    }
    EXPECT_FALSE(loaded);
    // With start position 0, rfind can match at the first character only, so the message has to
    // begin with the expected text; a field named further on does not count.
    EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
  }
}

}  // namespace
}  // namespace gm
