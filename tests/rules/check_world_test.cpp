/*
 * Breaks a generated game world in one place at a time and expects checkWorld to name the damage.
 * Worlds are built from a seed, so a licence read from one startedGame(5) still fits the next. The
 * first test shows that undamaged worlds give no faults, which gives meaning to the faults found
 * in the second. Each damaged world is checked twice, under the default rules of play and under
 * WorldRules::loaded, which lets some of the damage pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/new_game.h"
#include "rules/check_world.h"

namespace gm {
namespace {

// Puts each fault on its own line, so a failed expectation prints the whole list; no faults give
// the empty string that the soundness test compares with.
std::string joined(const std::vector<std::string>& faults) {
  std::string s;
  for (auto& f : faults) s += f + "\n";
  return s;
}

// Matches part anywhere inside a fault, so the table can leave out licences and wording that vary;
// further faults in the list do not matter.
bool mentions(const std::vector<std::string>& faults, const std::string& part) {
  for (auto& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

// A new game as the player starts it: two rookies signed, the first card booked.
testing::NewGame startedGame(uint64_t seed) {
  // The cases below lean on both signings: "stableFighters is 3 but 2" counts them, and the
  // training case sets up licence 96.
  testing::NewGame g(seed);
  g.sign(96);
  g.sign(99);
  g.firstCard();
  return g;
}

TEST(CheckWorld, SeededNewGamesAreSoundBeforeAndAfterTheFirstCard) {
  for (uint64_t seed : {1u, 2u, 3u, 17u, 40u, 1234u}) {
    SCOPED_TRACE(seed);
    testing::NewGame g(seed);
    EXPECT_EQ(joined(checkWorld(g.world)), "");
    g.sign(97);
    EXPECT_EQ(joined(checkWorld(g.world)), "");
    EXPECT_EQ(g.firstCard(), 5);
    EXPECT_EQ(joined(checkWorld(g.world)), "");
    // A world that is sound in play must also pass as a loaded one.
    EXPECT_EQ(joined(checkWorld(g.world, WorldRules::loaded)), "");
  }
}

// One broken rule at a time, each named by the check.
TEST(CheckWorld, EachBrokenRuleIsNamed) {
  struct Case {
    const char* name;
    std::function<void(World&)> damage;
    const char* fault;
    bool loaded;  // also a rule of a loaded world
  };
  // Built from the same seed as the worlds in the loop below, so this licence stands in the red
  // corner of bout slot 1 in each of them.
  const int red = [] { return startedGame(5).world.redFighter[1]; }();
  const Case cases[] = {
      {"ranking", [](World& w) { std::swap(w.rankingSlot[3], w.rankingSlot[4]); }, "rankingSlot[3]", true},
      {"attribute", [](World& w) { w.boxer[8].Chin = 21; }, "boxer[8].Chin is 21", true},
      {"morale", [](World& w) { w.boxer[8].EmotionRecord = 7; }, "boxer[8].EmotionRecord is 7", true},
      {"counter", [](World& w) { w.boxer[8].Losses = -1; }, "boxer[8].Losses is -1", true},
      {"name", [](World& w) { w.boxer[8].Surname = std::string(100, 'x'); }, "boxer[8].Surname is longer", true},
      {"one corner", [](World& w) { w.blueFighter[2] = noBoxer; }, "bout slot 2 has only one corner", true},
      {"two slots", [](World& w) { w.redFighter[6] = w.redFighter[1], w.blueFighter[6] = w.blueFighter[1];
                                   // Slot 6 belongs to the second event, five slots to each, so
                                   // its count goes up with the copied bout and does not add a
                                   // fault of its own.
                                   w.matchesBooked[2] = 1; }, "stands in bout slots 1 and 6", true},
      {"gap", [](World& w) { w.redFighter[7] = w.redFighter[1], w.blueFighter[7] = w.blueFighter[1];
                             // Bout 1 moves to slot 7 while slot 6 stays empty. The counts follow
                             // the move, 5 to 4 for the first event and 0 to 1 for the second.
                             w.redFighter[1] = w.blueFighter[1] = noBoxer; w.matchesBooked[1] = 4;
                             w.matchesBooked[2] = 1; }, "bout slot 7 is booked after an empty slot", true},
      {"count", [](World& w) { w.matchesBooked[1] = 4; }, "matchesBooked[1] is 4 but 5", true},
      {"event date", [](World& w) { w.worldEvent[3].Day += 1; }, "worldEvent[3] is", true},
      {"first event", [](World& w) { w.day = 19, w.dayText = "Sunday"; }, "worldEvent[1] is 18.4.2015", true},
      {"leap", [](World& w) { w.isLeapYear = 1; }, "isLeapYear is 1", true},
      {"stable twice", [](World& w) { w.player.stableFighter[3] = w.player.stableFighter[1]; },
       "stable places 1 and 3 both hold", true},
      {"stable flag", [](World& w) { w.boxer[50].PlayerStable = 1; }, "boxer[50] has PlayerStable 1 but stands in no", false},
      {"stable count", [](World& w) { w.player.stableFighters = 3; }, "stableFighters is 3 but 2", false},
      {"stale flag", [](World& w) {
         // Which boxers are without a bout depends on the draw, so the loop takes the first
         // unbooked entry and stops there, and the expected text names no licence.
         for (Boxer& b : w.boxer)
           if (b.MatchBooked == 0) {
             b.MatchBooked = 1;
             break;
           }
       }, "has MatchBooked 1 but stands in no bout slot", false},
      {"unflagged", [red](World& w) { w.boxer[red].MatchBooked = 0; }, "but his MatchBooked is 0", true},
      {"opponent", [red](World& w) { w.boxer[red].NextFightOpponent = red; }, "NextFightOpponent is", false},
      {"fight date", [red](World& w) { w.boxer[red].NextFightDay = 19; }, "next fight is dated 19.4.2015", false},
      {"purse", [red](World& w) { w.boxer[red].NextFightPurse += 1; }, "not 100% together", false},
      {"age", [](World& w) { w.boxer[9].Age += 1; }, "boxer[9] is", false},
      {"age far off", [](World& w) { w.boxer[9].Age -= 2; }, "boxer[9].Age is", true},
      {"birth day", [](World& w) { w.boxer[9].BirthMonth = 2, w.boxer[9].BirthDay = 29; }, "boxer[9].BirthDay is 29", true},
      {"bout date", [](World& w) { w.boxer[3].History[2] = {"Al Smith", "Loss", "Pts", 10, 3, 0, "-", 31, 2, 2016}; },
       "boxer[3].History[2].Day is 31: 31.2.2016 is not a real date", true},
      {"half a record date", [](World& w) { w.worldRecord[4].month = 4; }, "worldRecord[4].year is 0", true},
      {"record age", [](World& w) { w.worldRecord[8].recordDays = 31; }, "worldRecord[8].recordDays is 31", true},
      {"results past the fights", [](World& w) { w.player.TotalLosses = 1; }, "player.TotalLosses is 1", true},
      {"training", [](World& w) { Boxer& b = w.boxer[96]; b.TrainCardio = b.TrainSkip = b.TrainSpar = b.TrainWeights = 1; },
       "boxer[96] trains 4 elements", false},
      {"overall morale", [](World& w) { w.boxer[9].EmotionStable = 0; }, "boxer[9] has EmotionOverall 6", false},
      {"contracts", [](World& w) { w.boxersOnContract = 84; }, "boxersOnContract is 84 but 85", false},
      {"manager", [](World& w) { w.player.TotalFights = 1; }, "do not add up to his 1 fights", false},
      {"card order", [](World& w) {
         // The opening bout's red boxer made champion in the place of the real one.
         const int opener = w.redFighter[1], champ = w.rankingSlot[1], r = w.boxer[opener].Ranking;
         // Both directions of the ranking are swapped, slots and Ranking alike, so the table stays
         // a permutation and the card order is what breaks. The old rank r has to be read before
         // this swap.
         std::swap(w.rankingSlot[1], w.rankingSlot[r]);
         w.boxer[opener].Ranking = 1, w.boxer[champ].Ranking = r;
       }, "not the main event", false},
      {"late computer bout", [](World& w) {
         // Slot 1 is copied to slot 11, the first of the third event, before slot 5's bout
         // overwrites it. Filling slot 1 from slot 5 leaves slots 1 to 4 booked without a gap, and
         // the counts become 4 and 1 to match.
         w.redFighter[11] = w.redFighter[1], w.blueFighter[11] = w.blueFighter[1];
         w.redFighter[1] = w.redFighter[5], w.blueFighter[1] = w.blueFighter[5];
         w.redFighter[5] = w.blueFighter[5] = noBoxer;
         w.matchesBooked[1] = 4, w.matchesBooked[3] = 1;
       }, "bout slot 11 holds a bout without the player's boxer", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each case keeps one damage from carrying over into the next.
    testing::NewGame g = startedGame(5);
    c.damage(g.world);
    const auto play = checkWorld(g.world);
    EXPECT_TRUE(mentions(play, c.fault)) << joined(play);
    const auto loaded = checkWorld(g.world, WorldRules::loaded);
    // Tested in both directions: where loaded is false, the fault must be absent. An age one year
    // too high has to bring "boxer[9] is" in play only, while one two years too low has to bring
    // "boxer[9].Age is" under both sets of rules.
    EXPECT_EQ(mentions(loaded, c.fault), c.loaded) << joined(loaded);
  }
}

}  // namespace
}  // namespace gm
