/*
 * Pins the contract arithmetic and the two averages built on a boxer's record: standard terms from
 * age and ranking, the reset done by startContract and clearContract, the average purse, the
 * rookie zone, and the rounding of morale and rating. The functions are called directly on plain
 * values or a default Boxer, with no world or random numbers, and most cases lie on either side of
 * a bound.
 */
#include <gtest/gtest.h>

#include "rules/contracts.h"
#include "rules/morale.h"
#include "rules/rating.h"

namespace gm {
namespace {

// The length does not simply grow with age: 4 bouts up to 21, 3 up to 25, 4 up to 30, 5 up to 36,
// then 3 again.
TEST(StandardContractTerms, FightsByAge) {
  const std::pair<int, int> cases[] = {{18, 4}, {21, 4}, {22, 3}, {25, 3}, {26, 4}, {30, 4},
                                       {31, 5}, {36, 5}, {37, 3}, {45, 3}};
  for (auto [age, fights] : cases) EXPECT_EQ(standardContractTerms(age, 50).PromiseFights, fights) << age;
}

// The promised ranking is mostly the current one less a step that depends on the band, so it jumps
// at the borders: 10 gives 5 but 11 gives 1, and 60 gives 40 but 61 gives 46. A title shot is
// promised down to ranking 15.
TEST(StandardContractTerms, PromisesByRanking) {
  struct Case {
    int ranking, purse, rank;
    const char* title;
  } cases[] = {{1, 60, 1, "World"},   {2, 50, 1, "World"},   {3, 50, 2, "World"},   {5, 50, 2, "World"},
               {6, 45, 1, "World"},   {10, 45, 5, "World"},  {11, 40, 1, "World"},  {15, 40, 5, "World"},
               {16, 40, 6, "None"},   {20, 40, 10, "None"},  {21, 35, 1, "None"},   {40, 35, 20, "None"},
               {41, 30, 21, "None"},  {60, 30, 40, "None"},  {61, 25, 46, "None"},  {80, 25, 65, "None"},
               {81, 20, 71, "None"},  {85, 20, 75, "None"},  {100, 20, 90, "None"}};
  for (const Case& c : cases) {
    const ContractTerms t = standardContractTerms(28, c.ranking);
    EXPECT_EQ(t.PromisePurse, c.purse) << c.ranking;
    EXPECT_EQ(t.PromiseRank, c.rank) << c.ranking;
    EXPECT_EQ(t.PromiseTitleShot, c.title) << c.ranking;
  }
}

TEST(Contracts, StartThenClearGivesBackTheFreeAgentRecord) {
  Boxer b;
  b.FightsBooked = 2;
  b.ContractPurse = 70;
  b.MatchBooked = 1;
  b.NextFightOpponent = 12;
  startContract(b, standardContractTerms(24, 7));
  EXPECT_EQ(b.ContractExpired, 0);
  EXPECT_EQ(b.ContractExpiring, 0);
  EXPECT_EQ(b.FightsBooked, 0);
  EXPECT_EQ(b.ContractPurse, 0);
  EXPECT_EQ(b.PromiseFights, 3);
  EXPECT_EQ(b.PromiseRank, 2);
  EXPECT_EQ(b.PromiseTitleShot, "World");
  clearContract(b);
  // A default Boxer is itself a free agent, so comparing whole records catches any contract field
  // that clearContract leaves behind.
  Boxer fresh;
  fresh.MatchBooked = 1;
  fresh.NextFightOpponent = 12;  // the booked bout is not touched
  EXPECT_EQ(b, fresh);
}

// Zero or negative bouts give 0 in place of a division, even when a purse is recorded.
TEST(AveragePurse, OverTheContractsBoutsAndNothingBeforeTheFirst) {
  struct Case {
    int purse, fights;
    double average;
  } cases[] = {{125, 2, 62.5}, {130, 3, 130.0 / 3}, {0, 0, 0}, {70, 0, 0}, {70, -1, 0}};
  for (const Case& c : cases) {
    Boxer b;
    b.ContractPurse = c.purse, b.ContractFights = c.fights;
    EXPECT_DOUBLE_EQ(averagePurse(b), c.average) << c.purse << "/" << c.fights;
  }
}

TEST(RookieZone, Bounds) {
  EXPECT_FALSE(inRookieZone(94));
  EXPECT_TRUE(inRookieZone(95));
  EXPECT_TRUE(inRookieZone(100));
}

// A mean of three whole numbers never ends in a half, so only thirds matter: 17 / 3 rounds to 6
// and 16 / 3 to 5.
TEST(OverallMorale, RoundedMean) {
  Boxer b;
  struct Case {
    int record, stable, training, overall;
  } cases[] = {{6, 6, 6, 6}, {6, 5, 6, 6}, {6, 5, 5, 5}, {0, 0, 1, 0}, {0, 1, 1, 1}, {3, 3, 4, 3}};
  for (const Case& c : cases) {
    b.EmotionRecord = c.record;
    b.EmotionStable = c.stable;
    b.EmotionTraining = c.training;
    EXPECT_EQ(overallMorale(b), c.overall);
  }
}

// The rating is the mean of fourteen attributes. 147 / 14 is 10.5 and must give 11, where rounding
// halves to even would give 10.
TEST(RatingFromAttributes, HalvesRoundUp) {
  Boxer b;
  int* fields[] = {&b.Recovery, &b.Strength, &b.Stamina, &b.Chin, &b.Toughness, &b.Intelligence, &b.Accuracy,
                   &b.Defence, &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork, &b.Cuts};
  // Spreads the sum evenly and gives the remainder to the first fields: 147 puts 10 in each and
  // one more in the first seven.
  auto setSum = [&](int sum) {
    for (int* f : fields) *f = sum / 14;
    for (int i = 0; i < sum % 14; ++i) ++*fields[i];
  };
  const std::pair<int, int> cases[] = {{147, 11}, {139, 10}, {140, 10}, {154, 11}, {14, 1}, {280, 20}, {20, 1}, {21, 2}};
  for (auto [sum, rating] : cases) {
    setSum(sum);
    EXPECT_EQ(ratingFromAttributes(b), rating) << sum;
  }
}

}  // namespace
}  // namespace gm
