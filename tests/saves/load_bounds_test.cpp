/*
 * Checks the limits that worldFromSave puts on a save, from both sides. The first test changes one
 * started World in memory, writes it out with saveTable, loads it again and compares the start of
 * the refusal; the second loads a folder of stored saves and expects every one to pass. Together
 * they keep the limits tight enough to stop impossible values and loose enough for long games.
 * World's arrays are indexed here by the same numbers that the refusals print, so no shift by one
 * is needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/file_text.h"
#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/dates.h"
#include "saves/saves.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

// A started game whose licence 1, in no bout of the first card, is 30.
World startedWorld() {
  testing::NewGame g(31);
  g.sign(95);
  g.firstCard();
  Boxer& b = g.world.boxer[1];
  b.BirthYear = g.world.year - 30;
  // Computed from the birth date and not set to 30, since the age depends on whether the birthday
  // has passed. It has to follow the new birth year, or the age would belong to the old one.
  b.Age = ageOnDate(b, g.world);
  return g.world;
}

// Values at the load's bounds load; one step past them, and values that play
// never writes, are refused by the field's name.
TEST(LoadBounds, EachBoundHoldsAndOneStepPastItIsRefusedByName) {
  struct Case {
    const char* what;
    std::function<void(World&)> change;
    // Compared as a prefix of the message, so "boxer[1].Wins" stands for any text that begins with
    // that field.
    const char* refusal;  // nullptr: the save loads
  };
  // The offset is fixed when the table is built, but the age is worked out when the case runs,
  // from the world it is given. If the birth date gives 30, then 29 and 30 load, while 28, 31 and
  // 32 are refused.
  auto ageBy = [](int years) { return [years](World& w) { w.boxer[1].Age = ageOnDate(w.boxer[1], w) + years; }; };
  // Some cases also pin the order of the checks. An age of 200 alone is refused for the age, but
  // together with a birth year of 1000000000 the birth year is named. A billion wins, losses and
  // draws would add up to 3000000000, more than a 32-bit int holds, and the refusal already names
  // the wins.
  const Case cases[] = {
      {"wins at the bound", [](World& w) { w.boxer[1].Wins = countBound; }, nullptr},
      {"wins past it", [](World& w) { w.boxer[1].Wins = countBound + 1; }, "boxer[1].Wins"},
      {"a billion of each result",
       [](World& w) { w.boxer[1].Wins = w.boxer[1].Losses = w.boxer[1].Draws = 1000000000; }, "boxer[1].Wins"},
      {"draws past it", [](World& w) { w.boxer[1].Draws = countBound + 1; }, "boxer[1].Draws"},
      {"a streak past it", [](World& w) { w.boxer[1].LossStreak = countBound + 1; }, "boxer[1].LossStreak"},
      {"bookings past it", [](World& w) { w.boxer[1].FightsBooked = countBound + 1; }, "boxer[1].FightsBooked"},
      {"purse sum at the bound", [](World& w) { w.boxer[1].ContractPurse = purseSumBound; }, nullptr},
      {"purse sum past it", [](World& w) { w.boxer[1].ContractPurse = purseSumBound + 1; }, "boxer[1].ContractPurse"},
      {"manager's fights past it", [](World& w) { w.player.TotalFights = countBound + 1; }, "player.TotalFights"},
      {"title fights past it", [](World& w) { w.player.WorldTitleFights = countBound + 1; },
       "player.WorldTitleFights"},
      {"most fights at the bound", [](World& w) { w.worldRecord[7].record = recordBound; }, nullptr},
      {"most fights past it", [](World& w) { w.worldRecord[7].record = recordBound + 1; }, "worldRecord[7].record"},
      {"oldest record past the oldest age", [](World& w) { w.worldRecord[8].recordYears = oldestAge + 1; },
       "worldRecord[8].recordYears"},
      {"KO percentage of all wins", [](World& w) { w.player.TotalKOPercent = 100; }, nullptr},
      {"KO percentage as the division leaves it", [](World& w) { w.player.TotalKOPercent = 3 / (3 / 100.0); },
       nullptr},
      {"KO percentage 100.5", [](World& w) { w.player.TotalKOPercent = 100.5; }, "player.TotalKOPercent"},
      {"KO percentage 101", [](World& w) { w.player.TotalKOPercent = 101; }, "player.TotalKOPercent"},
      {"a year older than the birth date", ageBy(1), "boxer[1].Age"},
      {"a year younger than the birth date", ageBy(-1), nullptr},
      {"two years older", ageBy(2), "boxer[1].Age"},
      {"two years younger", ageBy(-2), "boxer[1].Age"},
      {"aged 200", [](World& w) { w.boxer[1].Age = 200; }, "boxer[1].Age"},
      {"born in year 1e9 and aged 200", [](World& w) { w.boxer[1].BirthYear = 1000000000, w.boxer[1].Age = 200; },
       "boxer[1].BirthYear"},
      {"born in year -1e9", [](World& w) { w.boxer[1].BirthYear = -1000000000; }, "boxer[1].BirthYear"},
      {"born before the first world's oldest",
       [](World& w) {
         w.boxer[1].BirthYear = firstBirthYear - 1;
         // The age is brought into line with the new birth year, which leaves the year itself as
         // the reason for the refusal.
         w.boxer[1].Age = ageOnDate(w.boxer[1], w);
       },
       "boxer[1].BirthYear"},
      {"born the year the first world's oldest was",
       [](World& w) {
         w.boxer[1].BirthYear = firstBirthYear;
         // Needed for this case to load at all: the old age would lie years away from the new
         // birth date and be refused.
         w.boxer[1].Age = ageOnDate(w.boxer[1], w);
       },
       nullptr},
      {"born on 31 April",
       [](World& w) {
         w.boxer[1].BirthMonth = 4, w.boxer[1].BirthDay = 31;
         w.boxer[1].Age = ageOnDate(w.boxer[1], w);
       },
       "boxer[1].BirthDay"},
      {"born on 29 February",
       [](World& w) {
         w.boxer[1].BirthMonth = 2, w.boxer[1].BirthDay = 29;
         w.boxer[1].Age = ageOnDate(w.boxer[1], w);
       },
       "boxer[1].BirthDay"},
      {"a game year before the first game", [](World& w) { w.year = firstGameYear - 1; }, "year"},
      {"a game year past the last", [](World& w) { w.year = lastGameYear + 1; }, "year"},
      {"a bout dated before the first game", [](World& w) { w.boxer[1].History[1].Year = firstGameYear - 1; },
       "boxer[1].History[1].Year"},
      {"a best ranking dated past the last year", [](World& w) { w.player.HighestRankYear = lastGameYear + 1; },
       "player.HighestRankYear"},
      {"a record dated in year 1", [](World& w) { w.worldRecord[2].year = 1; }, "worldRecord[2].year"},
  };
  const World base = startedWorld();
  ASSERT_TRUE(worldFromSave(saveTable(base)));
  // This depends on the seed and the first card, so it is checked here and not assumed; a change
  // to either could book licence 1.
  ASSERT_FALSE(isBoxer(base.boxer[1].NextFightOpponent)) << "licence 1 must stand in no bout";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w = base;
    c.change(w);
    // Declared inside the loop, so a reason left by one case cannot show up in the next.
    std::string why;
    const std::optional<World> loaded = worldFromSave(nlohmann::json::parse(saveTable(w).dump()), &why);
    // Has to come before the prefix check, because rfind must not be given a null pointer.
    if (!c.refusal) {
      EXPECT_TRUE(loaded) << why;
      continue;
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
  }
}

// The bounds refuse no save that real play wrote: the saves of long auto-played
// games, every few game years over half a century.
TEST(LoadBounds, RealSavesOfLongGamesLoad) {
  int loaded = 0;
  // The iterator throws if the folder does not exist, which also fails the test. The order of the
  // files is unspecified, so the trace carries the file name.
  for (const auto& e : fs::directory_iterator(fs::path(GLOVEMONT_SOURCE_DIR) / "fuzz" / "saves")) {
    SCOPED_TRACE(e.path().filename().string());
    const std::string text = testing::fileText(e.path());
    std::string why;
    // EXPECT and not ASSERT, so one refused save does not keep the others from being tried.
    EXPECT_TRUE(worldFromSave(nlohmann::json::parse(text), &why)) << why;
    EXPECT_LT(text.size(), fileByteCap / 10) << "a real save lies far below the cap";
    // Counts the files tried, refused ones included.
    ++loaded;
  }
  // An empty folder would run the loop zero times and pass without having tested anything.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace gm
