/*
 * Pins the numbers of the corner between rounds, of the judges' scoring and announcements, and of
 * recovery and cut warnings during a count. The tests build a boxer with equal attributes, set the
 * conditions that matter and compare the result with arithmetic worked out by hand. Scoring runs
 * from a tally to one weighted score per judge and then to a 10-point split, while votes choose
 * the winner and the announced lines. Tests share no state, but inside a test the same boxer or
 * tally may pass through several calls, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "fight/corner.h"
#include "fight/judges.h"
#include "fixtures.h"

namespace gm {
namespace {

using test::boxerWithAll;

TEST(CornerGains, SpongesAndTreatments) {
  Boxer b = boxerWithAll(10);
  b.KOCondition = 40;
  computerSponge(b);
  EXPECT_NEAR(b.KOCondition, 80, 1e-9);
  b.KOCondition = 40;
  playerSponge(b);
  EXPECT_NEAR(b.KOCondition, 40.64, 1e-9);
  // From 90 the sponge would overshoot, so the condition stops at 100.
  b.KOCondition = 90;
  computerSponge(b);
  EXPECT_DOUBLE_EQ(b.KOCondition, 100);

  b.Energy = 50;
  waterGain(b);
  EXPECT_NEAR(b.Energy, 50.06, 1e-9);  // 50 x 0.6 x 0.001 x 2

  b.BruiseCondition = 50;
  bruiseTreatment(b);
  EXPECT_NEAR(b.BruiseCondition, 50 + 10 * 0.01667 * 0.5 * 2, 1e-9);
  // A cut at 0 stays at 0, because treatment cannot bring it back.
  b.CutCondition = 0;
  cutTreatment(b);
  EXPECT_DOUBLE_EQ(b.CutCondition, 0);

  b.Energy = 50;
  b.KOCondition = 50;
  b.Determination = 1;
  cornerRest(b);
  EXPECT_NEAR(b.Energy, 50.06, 1e-9);
  // On the energy before the water the gain would be 7.5 instead of 7.509. The tolerance tells the
  // two apart, so swapping the steps fails here.
  EXPECT_NEAR(b.KOCondition, 50 + 1 * 10 * 50.06 / 400 * 3 * 2, 1e-9);  // on the energy after the water
}

TEST(ComputerCorner, ChoicesByPriority) {
  // The first two rows differ just in the seconds: 32 picks the cut, 30 the sponge. In the same
  // way 16 seconds gives the sponge and 14 the water at energy 50 and KO condition 64. At 2
  // seconds even a condition of 99 is treated, and the sponge goes before the cut when both stand
  // at 99.
  struct Case { double e, k, br, c; int s; CornerAction want; } cases[] = {
      {50, 50, 50, 64, 32, CornerAction::Cut},
      {50, 50, 50, 64, 30, CornerAction::Sponge},
      {81, 100, 100, 89, 2, CornerAction::Cut},
      {51, 100, 100, 29, 2, CornerAction::Cut},
      {100, 91, 100, 89, 2, CornerAction::Cut},
      {100, 100, 100, 99, 2, CornerAction::Cut},
      {100, 99, 100, 99, 2, CornerAction::Sponge},
      {50, 64, 100, 100, 16, CornerAction::Sponge},
      {51, 29, 100, 100, 2, CornerAction::Sponge},
      {50, 64, 100, 100, 14, CornerAction::Water},
      {50, 100, 64, 100, 16, CornerAction::Bruising},
      {100, 100, 99, 100, 2, CornerAction::Bruising},
      {99, 100, 99, 100, 2, CornerAction::Water},
  };
  for (const auto& c : cases) {
    Boxer b = boxerWithAll(10);
    b.Energy = c.e;
    b.KOCondition = c.k;
    b.BruiseCondition = c.br;
    b.CutCondition = c.c;
    EXPECT_EQ(computerCornerChoice(b, c.s), c.want) << c.e << " " << c.k << " " << c.br << " " << c.c << " " << c.s;
  }
}

TEST(ComputerCorner, StopsWhenAllFullAndNeverTakesMoreThanThirty) {
  Boxer fresh = boxerWithAll(10);
  EXPECT_EQ(workComputerCorner(fresh), 1);
  EXPECT_DOUBLE_EQ(fresh.Energy, 100);

  Boxer hurt = boxerWithAll(1);
  hurt.Energy = 20;
  hurt.KOCondition = 35;
  hurt.BruiseCondition = 0;
  hurt.CutCondition = 50;
  // The bruise stays at 0, so the state where everything is full is never reached and the limit of
  // 30 ends the work.
  EXPECT_EQ(workComputerCorner(hurt), 30);
  EXPECT_DOUBLE_EQ(hurt.BruiseCondition, 0);  // nothing raises a bruise at 0
  EXPECT_GT(hurt.CutCondition, 50);
  EXPECT_LE(hurt.Energy, 100);
  EXPECT_LE(hurt.KOCondition, 100);
}

TEST(RoundScores, JudgesWeights) {
  CornerTally t;
  t.JabsThrown = 1;
  t.JabsLanded = 1;
  t.PowerPunchesThrown = 1;
  t.PowerPunchesLanded = 1;
  t.RingGeneralshipScore = 1;
  t.DefenceScore = 1;
  // With one of everything the score is the plain sum of the weights: 35 for judge 1 and 32 for
  // the other two. Judges 2 and 3 reach 32 by different weights, which
  // JudgesCanDisagreeAndTalliesClear tells apart.
  EXPECT_EQ(judgeRoundScore(t, 1), 2 + 3 + 5 + 10 + 8 + 7);
  EXPECT_EQ(judgeRoundScore(t, 2), 2 + 3 + 5 + 10 + 5 + 7);
  EXPECT_EQ(judgeRoundScore(t, 3), 2 + 3 + 5 + 10 + 8 + 4);
}

TEST(RoundScores, SplitByScores) {
  // The rows sit on the edges. Against 40, a score of 36 is still level, 35 loses 9-10, 10 also
  // loses 9-10 and 9 drops to 8-10. A zero is not enough for an 8: 0 against 1 gives 9, 0 against
  // 5 gives 8.
  struct Case { int r, b, wantR, wantB; } cases[] = {
      {0, 0, 10, 10}, {40, 36, 10, 10}, {36, 40, 10, 10}, {35, 40, 9, 10}, {9, 40, 8, 10}, {10, 40, 9, 10},
      {5, 0, 10, 8},  {1, 0, 10, 9},    {0, 8, 8, 10},    {8, 0, 10, 8},   {40, 35, 10, 9}, {40, 9, 10, 8},
      {0, 1, 9, 10},  {100, 90, 10, 10}, {89, 100, 9, 10},
  };
  for (const auto& c : cases) {
    const RoundSplit s = splitByScores(c.r, c.b);
    EXPECT_EQ(s.red, c.wantR) << c.r << " v " << c.b;
    EXPECT_EQ(s.blue, c.wantB) << c.r << " v " << c.b;
  }
}

TEST(RoundScores, KnockdownsOverrideTheScores) {
  // One knockdown more costs a boxer 8-10 if the other stayed up, but 9-10 if the other went down
  // too. Two against none costs 7-10.
  struct Case { int r, b, wantR, wantB; } cases[] = {
      {1, 0, 8, 10}, {0, 1, 10, 8}, {2, 0, 7, 10}, {0, 2, 10, 7}, {2, 1, 9, 10}, {1, 2, 10, 9},
  };
  for (const auto& c : cases) {
    const RoundSplit s = splitByKnockdowns(c.r, c.b);
    EXPECT_EQ(s.red, c.wantR) << c.r << " v " << c.b;
    EXPECT_EQ(s.blue, c.wantB) << c.r << " v " << c.b;
  }
  // A boxer who went down once loses the round 8-10 even if he outscored the other.
  CornerTally red, blue;
  red.PowerPunchesLanded = 20;
  red.KnockdownCount = 1;
  scoreRound(red, blue);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(red.totalPoints(j), 8);
    EXPECT_EQ(blue.totalPoints(j), 10);
  }
  // One each leaves the round to the scores.
  red.KnockdownCount = 1;
  // The counts and punches are set again because scoreRound clears the tally of the round it has
  // scored.
  blue.KnockdownCount = 1;
  red.PowerPunchesLanded = 20;
  scoreRound(red, blue);
  // Total points add up over rounds. Red has 8 from the first and 10 from the second; blue has 10
  // and then 8, since a score of 0 is far below red's.
  EXPECT_EQ(red.totalPoints(1), 18);
  EXPECT_EQ(blue.totalPoints(1), 18);
}

TEST(RoundScores, JudgesCanDisagreeAndTalliesClear) {
  // Ring generalship 5 against defence 1: judges 1 and 3 weigh generalship 8.
  CornerTally red, blue;
  red.RingGeneralshipScore = 1;  // 8 / 5 / 8
  blue.DefenceScore = 1;         // 7 / 7 / 4
  red.CutCheck = 2;
  scoreRound(red, blue);
  EXPECT_EQ(red.TotalScoreJudge1, 8);
  EXPECT_EQ(blue.TotalScoreJudge2, 7);
  // judge 1: 8 v 7 -> 7 < 8 - 1 is false -> 10-10; judge 2: 5 v 7 -> 5 < 7 - 1 -> red 9; judge 3: 8 v 4 -> 4 < 8 - 1 -> blue 9
  EXPECT_EQ(red.TotalPointsJudge1, 10);
  EXPECT_EQ(blue.TotalPointsJudge1, 10);
  EXPECT_EQ(red.TotalPointsJudge2, 9);
  EXPECT_EQ(blue.TotalPointsJudge3, 9);
  EXPECT_EQ(red.RingGeneralshipScore, 0);
  EXPECT_EQ(blue.DefenceScore, 0);
  EXPECT_EQ(red.RoundPoints, 10);
  // The cut check is not part of what scoreRound clears, unlike the generalship and defence counts
  // above.
  EXPECT_EQ(red.CutCheck, 2);
  EXPECT_EQ(red.TotalScoreJudge1, 8);  // kept until the next round
}

TEST(Decision, AllTenVoteCombinations) {
  const std::string R = "Rocky Red", B = "Billy Blue";
  struct Case { int r, b, winner; const char* l1; std::string l2; std::string l3; } cases[] = {
      {3, 0, 1, "Ladies and Gentlemen...", "the winner by unanimous decision... ", "...Rocky Red!"},
      {2, 0, 1, "Ladies and Gentlemen...", "the winner by majority decision... ", "Rocky Red!"},
      {2, 1, 1, "Ladies and Gentlemen...", "the winner by split decision...", "Rocky Red!"},
      {0, 3, 2, "Ladies and Gentlemen...", "the winner by unanimous decision... ", "...Billy Blue!"},
      {0, 2, 2, "Ladies and Gentlemen...", "the winner by majority decision... ", "Billy Blue!"},
      {1, 2, 2, "Ladies and Gentlemen...", "the winner by split decision...", "Billy Blue!"},
      {0, 0, 0, "Ladies and Gentlemen...", "all three judges have scored this contest...", "as a unanimous draw!"},
      {1, 1, 0, "Ladies and Gentlemen...", "the judges have been unable to reach a majority decision...",
       "and so the contest has been declared a draw!"},
      {1, 0, 0, "Ladies and Gentlemen...", "the judges have scored this contest...", "as a majority draw!"},
      {0, 1, 0, "Ladies and Gentlemen...", "the judges have scored this contest...", "as a majority draw!"},
  };
  // Votes missing from three belong to judges who scored it even, so 2-0 is a majority win and 1-0
  // a majority draw. Both functions must name the same winner: 1 for red, 2 for blue, 0 for a
  // draw.
  for (const auto& c : cases) {
    const Decision d = decideByVotes(c.r, c.b, R, B);
    EXPECT_EQ(d.matchWinner, c.winner) << c.r << "-" << c.b;
    EXPECT_EQ(winnerByVotes(c.r, c.b), c.winner) << c.r << "-" << c.b;
    EXPECT_EQ(d.lines[0], c.l1);
    EXPECT_EQ(d.lines[1], c.l2) << c.r << "-" << c.b;
    EXPECT_EQ(d.lines[2], c.l3) << c.r << "-" << c.b;
  }
}

TEST(Decision, CardLines) {
  EXPECT_EQ(judgeCardLine(1, 96, 94, "Rocky Red", "Billy Blue"),
            "Judge 1 scored the fight 96-94, in favour of Rocky Red.");
  // The higher total is printed first whichever corner it belongs to, so 94 v 96 reads 96-94 for
  // blue.
  EXPECT_EQ(judgeCardLine(2, 94, 96, "Rocky Red", "Billy Blue"),
            "Judge 2 scored the fight 96-94, in favour of Billy Blue.");
  EXPECT_EQ(judgeCardLine(3, 95, 95, "Rocky Red", "Billy Blue"), "Judge 3 scored the fight even at 95-95.");
}

}  // namespace
}  // namespace gm

#include "fight/count.h"

namespace gm {
namespace {

TEST(Count, RecoveryOnTheEnergyBeforeItsOwnGain) {
  Boxer b = test::boxerWithAll(10);
  b.KOCondition = -100;
  b.Energy = 20;
  countRecovery(b);
  // The factor 21 is the energy plus one, used for both gains; the extra one is not itself kept,
  // hence 24.2 and not 25.2.
  EXPECT_NEAR(b.KOCondition, -84.25, 1e-9);  // 10 x 10 x 21 / 400 x 3 = 15.75
  EXPECT_NEAR(b.Energy, 24.2, 1e-9);         // 21 x 200 x 0.001 = 4.2
  int recoveries = 1;
  while (b.KOCondition < kBackOnHisFeet) {
    countRecovery(b);
    ++recoveries;
  }
  // Each call works from the higher energy left by the last, so the steps grow: about 17.2 after
  // five calls and 56.4 after six.
  EXPECT_EQ(recoveries, 6);
  EXPECT_NEAR(b.KOCondition, 56.4, 0.05);

  Boxer full = test::boxerWithAll(20);
  full.KOCondition = 90;
  full.Energy = 99;
  countRecovery(full);
  EXPECT_DOUBLE_EQ(full.KOCondition, 100);
  EXPECT_DOUBLE_EQ(full.Energy, 100);

  Boxer weak = test::boxerWithAll(1);
  weak.KOCondition = -50;
  weak.Energy = 100;
  countRecovery(weak);
  EXPECT_NEAR(weak.KOCondition, -50 + 101.0 / 400 * 3, 1e-9);
}

TEST(Count, CutWarningBands) {
  // The lower edge belongs to the band: 10 is already band 3 and 20 band 2. Band 0 lies at both
  // ends, below 10 and from 60 up.
  struct Case { double cut; int band; } cases[] = {
      {0, 0}, {9.99, 0}, {10, 3}, {19.99, 3}, {20, 2}, {39.9, 2}, {40, 1}, {59.99, 1}, {60, 0}, {100, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(cutWarningBand(c.cut), c.band) << c.cut;
}

}  // namespace
}  // namespace gm
