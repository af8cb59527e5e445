/*
 * Pins the values a new Boxer and a new World start with, and the rule that turns a clock part
 * into text or a number. Other code relies on these defaults, so changing one alters every record
 * built without setting that field.
 */
#include <gtest/gtest.h>

#include "model/world.h"

namespace gm {
namespace {

TEST(BoxerRecord, NewRecordIsAFreeAgentWithFullConditions) {
  const Boxer b;
  EXPECT_EQ(b.FirstName, "-");
  EXPECT_EQ(b.ContractExpired, 1);
  EXPECT_EQ(b.ContractExpiring, 0);
  EXPECT_EQ(b.PromiseFights, 999);
  EXPECT_EQ(b.PromiseRank, 999);
  EXPECT_EQ(b.HighestRank, 999);
  EXPECT_EQ(b.NextFightOpponent, 999);
  EXPECT_EQ(b.PromiseTitleShot, "None");
  EXPECT_EQ(b.ContractTitle, "None");
  EXPECT_EQ(b.HappyWithPlayer, 1);
  EXPECT_EQ(b.AutoTraining, 1);
  EXPECT_EQ(b.TrainCardio, 1);
  EXPECT_EQ(b.TrainWeights, 0);
  EXPECT_DOUBLE_EQ(b.Energy, 100);
  EXPECT_DOUBLE_EQ(b.KOCondition, 100);
  EXPECT_DOUBLE_EQ(b.CutCondition, 100);
  EXPECT_DOUBLE_EQ(b.BruiseCondition, 100);
  EXPECT_EQ(b.EmotionOverall, 6);
  EXPECT_EQ(b.FatigueFactor, 100);
  // Secs can hold either kind, so the test first makes sure it is a number; std::get on the wrong
  // kind would throw.
  for (const HistoryEntry& h : b.History) {
    EXPECT_EQ(h.Opponent, "-");
    EXPECT_EQ(h.Note, "-");
    ASSERT_TRUE(std::holds_alternative<int>(h.Secs));
    EXPECT_EQ(std::get<int>(h.Secs), 0);
  }
}

TEST(WorldTables, NewGameValues) {
  const World w;
  EXPECT_EQ(w.year, 2015);
  EXPECT_EQ(w.month, 4);
  EXPECT_EQ(w.day, 12);
  EXPECT_EQ(w.dayText, "Sunday");
  EXPECT_EQ(w.leapYearCount, 4);
  EXPECT_EQ(w.isLeapYear, 0);
  EXPECT_DOUBLE_EQ(w.commentarySpeed, 2);
  // Slots count from 1, and 999 marks an empty corner, as it also marks an empty stable place
  // below.
  for (int b = 1; b <= totalBoutSlots; ++b) {
    EXPECT_EQ(w.redFighter[b], 999);
    EXPECT_EQ(w.blueFighter[b], 999);
  }
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(w.player.stableFighter[p], 999);
  EXPECT_EQ(w.player.HighestRank, 999);
  EXPECT_EQ(w.player.HighestRankName, "none");
  EXPECT_EQ(w.worldRecord[1].holder, "Vacant");
}

// The bound lies between 9 and 10. shownText gives both kinds as text, so 5 shows as "05" and 42
// as "42".
TEST(ClockField, BelowTenIsATextAboveIsANumber) {
  EXPECT_EQ(std::get<std::string>(clockField(0)), "00");
  EXPECT_EQ(std::get<std::string>(clockField(9)), "09");
  EXPECT_EQ(std::get<int>(clockField(10)), 10);
  EXPECT_EQ(shownText(clockField(5)), "05");
  EXPECT_EQ(shownText(NumberOrText{42}), "42");
}

}  // namespace
}  // namespace gm
