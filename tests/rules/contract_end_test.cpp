/*
 * Judges boxers at the end of a contract: each of three promises, purse, ranking and title shot,
 * moves the stable morale up or down by one, and the result decides with age and training morale
 * what follows. Four tests call evaluateContractEnd on a hand-shaped boxer, the rest get there
 * through a fought bout. A computer-managed boxer either renews at once or ends, while the
 * player's boxer always ends and holds his place until closeExpiredContract runs. startContract
 * resets the running figures, so a setup fills them in after that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/contract_end.h"
#include "rules/contract_market.h"
#include "../support/contract_checks.h"
#include "rules/contracts.h"
#include "rules/morale.h"
#include "bout_fixture.h"

namespace gm::testing {
namespace {

// A boxer after the last of four contracted bouts, every promise kept with
// room to spare unless a case says otherwise; he is too old to renew, so the
// judgement itself shows.
Boxer lastBoutOfContract() {
  Boxer b;
  b.Age = 41;
  b.Ranking = 20;
  b.PlayerStable = 0;
  startContract(b, ContractTerms{4, 25, 30, "None"});
  b.ContractExpiring = 1;
  b.FightsBooked = 4;
  // Four bouts for 160 average 40 against the promised 25, and a best ranking of 18 beats the
  // promised 30. With no title promised the third promise counts as kept too, so a morale of 3
  // rises to 6.
  b.ContractFights = 4;
  b.ContractPurse = 160;
  b.HighestRank = 18;
  b.EmotionStable = 3;
  b.EmotionTraining = 6;
  b.EmotionRecord = 6;
  return b;
}

// A broken promise turns its +1 into -1, so one broken gives 3 + 1 + 1 - 1 = 4. The bounds
// themselves count as kept: 100 / 4 is exactly 25. A best ranking of noBoxer breaks the ranking
// promise, and a title given without a promise earns nothing extra.
TEST(EvaluateContractEnd, EachPromiseKeptAndBrokenAtItsBound) {
  struct Case {
    const char* what;
    void (*set)(Boxer&);
    int stableAfter;
  } cases[] = {
      {"all kept", [](Boxer&) {}, 6},
      {"average purse exactly the promise", [](Boxer& b) { b.ContractPurse = 100; }, 6},
      {"average purse 24.75 against 25", [](Boxer& b) { b.ContractPurse = 99; }, 4},
      {"best ranking exactly the promise", [](Boxer& b) { b.HighestRank = 30; }, 6},
      {"best ranking one short", [](Boxer& b) { b.HighestRank = 31; }, 4},
      {"never ranked after a bout", [](Boxer& b) { b.HighestRank = noBoxer; }, 4},
      {"title shot promised and given", [](Boxer& b) { b.PromiseTitleShot = "World", b.ContractTitle = "World"; }, 6},
      {"title shot promised, not given", [](Boxer& b) { b.PromiseTitleShot = "World"; }, 4},
      {"no title promised, one given anyway", [](Boxer& b) { b.ContractTitle = "World"; }, 6},
  };
  for (const Case& c : cases) {
    Boxer b = lastBoutOfContract();
    c.set(b);
    evaluateContractEnd(b);
    EXPECT_EQ(b.EmotionStable, c.stableAfter) << c.what;
    // The overall morale has to be worked out again once the stable morale has changed, or it
    // would still be the mean of the old values.
    EXPECT_EQ(b.EmotionOverall, overallMorale(b)) << c.what;
  }
}

// The case of 1 with two broken tells the two ways apart: summed first, 1 - 1 - 1 + 1 = 0, while
// clamping at 0 after each promise in that order would end at 1. At the top, 6 + 3 = 9 is cut to
// 6.
TEST(EvaluateContractEnd, MoraleClampedOnceAfterTheSum) {
  struct Case {
    int before, broken, after;
  } cases[] = {{6, 0, 6}, {6, 1, 6}, {0, 3, 0}, {2, 1, 3}, {1, 2, 0}, {5, 0, 6}, {3, 3, 0}};
  for (const Case& c : cases) {
    Boxer b = lastBoutOfContract();
    b.EmotionStable = c.before;
    // The conditions build on each other: two broken means purse and ranking, three adds the title
    // shot.
    if (c.broken >= 1) b.ContractPurse = 0;
    if (c.broken >= 2) b.HighestRank = 50;
    if (c.broken >= 3) b.PromiseTitleShot = "World";
    evaluateContractEnd(b);
    EXPECT_EQ(b.EmotionStable, c.after) << c.before << " with " << c.broken << " broken";
  }
}

// The cases sit on the bounds of a renewal: age 40 at most, stable morale of at least 3 after the
// judgement, and training morale of at least 2. Missing one of them is enough to end the contract.
TEST(EvaluateContractEnd, ComputerManagedBoxerRenewsOnlyContentAndNotTooOld) {
  struct Case {
    int age, stableBefore, training;
    bool renews;
  } cases[] = {
      {40, 0, 6, true},   // 0 + 3 = 3 after the judgement
      {41, 3, 6, false},  // too old whatever his morale
      {30, -1, 6, false},  // ends at 2
      {30, 0, 1, false},  // training morale too low
      {30, 0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + " " + std::to_string(c.stableBefore) + " " + std::to_string(c.training));
    Boxer b = lastBoutOfContract();
    b.Age = c.age;
    b.EmotionTraining = c.training;
    // A negative stableBefore is only a flag for the case with a broken ranking promise; it is not
    // stored as a morale.
    if (c.stableBefore < 0) {
      b.EmotionStable = 1;  // two kept, one broken: 1 + 1 = 2
      b.HighestRank = 50;
    } else {
      b.EmotionStable = c.stableBefore;
    }
    b.HappyWithPlayer = 0;  // from an earlier spell with the player
    evaluateContractEnd(b);
    if (c.renews) {
      gm::testing::expectNewComputerContract(b, standardContractTerms(c.age, 20));
      EXPECT_EQ(b.FightsBooked, 0);
      EXPECT_EQ(b.ContractFights, 0);
      EXPECT_EQ(b.ContractPurse, 0);
      EXPECT_EQ(b.ContractTitle, "None");
      EXPECT_EQ(b.HighestRank, noBoxer);
    } else {
      EXPECT_EQ(b.ContractExpired, 1);
      EXPECT_EQ(b.ContractExpiring, 1) << "the contract ended, closed by the next day's pass";
      EXPECT_EQ(b.PromiseFights, 4);
      EXPECT_EQ(b.HappyWithPlayer, 0) << "not touched for a computer-managed boxer";
    }
  }
}

// The morale bounds are those of a renewal, 3 for the stable and 2 for training, but here they
// only decide HappyWithPlayer. At 25 his age would not stop a renewal, so it is being the player's
// boxer that ends the contract.
TEST(EvaluateContractEnd, PlayersBoxerAlwaysLeavesAndSaysWhetherHeIsHappy) {
  struct Case {
    int stableAfter, training, happy;
  } cases[] = {{5, 1, 0}, {3, 2, 1}, {2, 6, 0}, {6, 6, 1}};
  for (const Case& c : cases) {
    Boxer b = lastBoutOfContract();
    b.Age = 25;
    b.PlayerStable = 1;
    // For the case that ends at 2 this starts him at -1, which works because the clamp comes after
    // the sum.
    b.EmotionStable = c.stableAfter - 3;  // all three kept
    b.EmotionTraining = c.training;
    // Starting from the opposite answer shows that the judgement really writes the flag.
    b.HappyWithPlayer = 1 - c.happy;
    evaluateContractEnd(b);
    EXPECT_EQ(b.EmotionStable, c.stableAfter);
    EXPECT_EQ(b.HappyWithPlayer, c.happy) << c.stableAfter << " " << c.training;
    EXPECT_EQ(b.ContractExpired, 1);
    EXPECT_EQ(b.ContractExpiring, 1);
    EXPECT_EQ(b.PlayerStable, 1) << "he leaves the stable with the next day's pass";
  }
}

using ContractEnd = BoutFixture;

// The rankings must move before the contract is judged: ranking 1 promises a purse of 60, where
// ranking 6 would promise 45. Age 33 gives the five bouts, and a renewal leaves the number of
// boxers on contract unchanged.
TEST_F(ContractEnd, NewChampionRenewsOnTheTermsOfRankingOne) {
  holdAllRecords();
  book(6, 1, 5, 25);
  Boxer& red = b(6);
  startContract(red, ContractTerms{3, 20, 10, "World"});
  red.ContractFights = 2, red.ContractPurse = 60, red.FightsBooked = 3, red.ContractExpiring = 1, red.HighestRank = 6;
  red.ContractTitle = "World";
  red.Age = 33;
  const int onContract = w.boxersOnContract = 70;
  fight(1, "KO", 5);
  EXPECT_EQ(red.Ranking, 1);
  EXPECT_EQ(red.PromisePurse, 60);
  EXPECT_EQ(red.PromiseRank, 1);
  EXPECT_EQ(red.PromiseTitleShot, "World");
  EXPECT_EQ(red.PromiseFights, 5);
  EXPECT_EQ(red.ContractExpired, 0);
  EXPECT_EQ(w.boxersOnContract, onContract);
}

TEST_F(ContractEnd, BothCornersJudgedRedBeforeBlue) {
  holdAllRecords();
  book(30, 40, 1, 50);
  for (int l : {30, 40}) {
    Boxer& x = b(l);
    startContract(x, ContractTerms{2, 50, 35, "None"});
    // These are the figures before the last bout. With 50 earned so far, the second bout has to
    // bring at least 50 to reach the promised average of 50.
    x.ContractFights = 1, x.ContractPurse = 50, x.FightsBooked = 2, x.ContractExpiring = 1, x.HighestRank = l;
    x.EmotionStable = 3;
    x.Age = 29;
  }
  b(40).Age = 41;
  fight(1, "Pts");
  EXPECT_EQ(b(30).ContractExpired, 0) << "renewed";
  EXPECT_EQ(b(30).PromiseFights, standardContractTerms(29, 30).PromiseFights);
  EXPECT_EQ(b(40).ContractExpired, 1) << "ended";
  EXPECT_EQ(b(40).EmotionStable, 4) << "purse kept, ranking 40 against 35 broken, title kept";
}

// The last bout of a contract with the player, then the next day's close:
// his stable place is freed where it is, and the other two keep their boxers.
TEST_F(ContractEnd, PlayersBoxerLeavesHisOwnPlaceAndTheStableKeepsTheRest) {
  holdAllRecords();
  book(30, 40);
  w.player.stableFighter[1] = 12;
  w.player.stableFighter[2] = 30;
  w.player.stableFighter[3] = 55;
  w.player.stableFighters = 3;
  for (int l : {12, 30, 55}) {
    b(l).PlayerStable = 1;
    startContract(b(l), ContractTerms{4, 30, 50, "None"});
  }
  Boxer& red = b(30);
  // The 120 already earned makes 30 a bout over four, so the purse promise holds whatever this
  // bout pays. All three are kept and the morale goes from 2 to 5.
  red.ContractFights = 3, red.ContractPurse = 120, red.FightsBooked = 4, red.ContractExpiring = 1, red.HighestRank = 30;
  red.EmotionStable = 2;
  red.EmotionTraining = 1;
  fight(2, "Pts");
  EXPECT_EQ(red.EmotionStable, 5);
  EXPECT_EQ(red.HappyWithPlayer, 0) << "his training morale is 1";
  EXPECT_EQ(red.ContractExpired, 1);
  EXPECT_EQ(red.ContractExpiring, 1);
  EXPECT_EQ(w.player.stableFighter[2], 30) << "the bout itself frees no place";

  // Closing is called directly in place of the next day's pass. The count drops to 2 while boxers
  // remain in places 1 and 3, so stableFighters cannot serve as the last occupied index.
  News closing;
  closeExpiredContract(w, red, closing);
  EXPECT_EQ(red.PlayerStable, 333);
  EXPECT_EQ(w.player.stableFighters, 2);
  EXPECT_EQ(w.player.stableFighter[1], 12);
  EXPECT_EQ(w.player.stableFighter[2], noBoxer);
  EXPECT_EQ(w.player.stableFighter[3], 55);
  // This has to stop the test on a wrong size, because closing[0] is read next.
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_NE(closing[0].find("He's unhappy with the way you managed him"), std::string::npos) << closing[0];
}

}  // namespace
}  // namespace gm::testing
