/*
 * Runs single bouts through the bookkeeping that follows a fight and checks the career records,
 * streaks, morale, rankings, contracts and player totals it leaves behind. A typical case books
 * two licences into a slot, sets the boxers' fields by hand and calls fight, which writes the
 * history rows before it applies the result. Booking has to come first, because fight reads the
 * slot's corners and passes on the snapshot that book took. Table-driven cases build a fresh
 * BoutWorld per row so that nothing carries over, while the season at the end keeps one world
 * through its bouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "rules/booking.h"
#include "rules/contracts.h"
#include "rules/morale.h"
#include "bout_fixture.h"

namespace gm::testing {
namespace {

using ApplyBoutResult = BoutFixture;

TEST_F(ApplyBoutResult, CareerRecordByCornerAndWinType) {
  struct Case {
    int matchWinner;
    const char* winType;
    bool knockout;
  } cases[] = {{1, "KO", true},  {1, "TKO", true},  {1, "Cut", false}, {1, "Pts", false},
               {2, "KO", true},  {2, "TKO", true},  {2, "Cut", false}, {2, "Pts", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchWinner) + " " + c.winType);
    BoutWorld f;
    // With the world records out of reach this bout has nothing to report, which the check for
    // empty news at the end of the loop relies on.
    f.holdAllRecords();
    f.book(20, 30);
    for (int l : {20, 30}) {
      Boxer& x = f.b(l);
      // Values above zero tell an increment from an overwrite, and a streak set back to 0 from one
      // that was never running.
      x.Wins = 5, x.Losses = 4, x.Draws = 1, x.KOs = 2, x.KOLosses = 3, x.WinStreak = 2, x.LossStreak = 3;
    }
    f.fight(c.matchWinner, c.winType);
    const Boxer& winner = f.b(c.matchWinner == 1 ? 20 : 30);
    const Boxer& loser = f.b(c.matchWinner == 1 ? 30 : 20);
    EXPECT_EQ(winner.Wins, 6);
    EXPECT_EQ(winner.Losses, 4);
    EXPECT_EQ(loser.Losses, 5);
    EXPECT_EQ(loser.Wins, 5);
    EXPECT_EQ(winner.Draws, 1);
    EXPECT_EQ(loser.Draws, 1);
    // KO and TKO count as knockouts on both sides, 2 to 3 for the winner and 3 to 4 for the loser.
    // A Cut is a plain win and loss.
    EXPECT_EQ(winner.KOs, c.knockout ? 3 : 2);
    EXPECT_EQ(loser.KOLosses, c.knockout ? 4 : 3);
    EXPECT_EQ(winner.KOLosses, 3) << "a win adds no knockout loss";
    EXPECT_EQ(loser.KOs, 2);
    EXPECT_EQ(winner.WinStreak, 3);
    EXPECT_EQ(winner.LossStreak, 0);
    EXPECT_EQ(loser.WinStreak, 0);
    EXPECT_EQ(loser.LossStreak, 4);
    EXPECT_TRUE(f.news.empty());
  }
}

TEST_F(ApplyBoutResult, DrawCountsForBothAndEndsEveryStreak) {
  holdAllRecords();
  book(20, 30);
  // One side is on a winning run and the other on a losing one, so the draw has to clear both
  // kinds of streak.
  b(20).WinStreak = 4;
  b(30).LossStreak = 5;
  b(20).EmotionRecord = 3;
  b(30).EmotionRecord = 3;
  fight(0, "Pts");
  for (int l : {20, 30}) {
    EXPECT_EQ(b(l).Draws, 1);
    EXPECT_EQ(b(l).Wins, 0);
    EXPECT_EQ(b(l).Losses, 0);
    EXPECT_EQ(b(l).WinStreak, 0);
    EXPECT_EQ(b(l).LossStreak, 0);
    EXPECT_EQ(b(l).EmotionRecord, 3) << "a draw moves no morale by itself";
    EXPECT_EQ(b(l).Ranking, l);
  }
}

// Any result but 1 or 2 is a draw in every step, whatever winType came with it:
// no knockout counted, no ranking move, the title kept and the player's draw.
TEST_F(ApplyBoutResult, EveryResultButARedOrBlueWinIsADrawThroughout) {
  struct Case {
    int matchWinner;
    const char* winType;
  } cases[] = {{0, "Pts"}, {0, "KO"}, {0, "TKO"}, {0, "Cut"}, {3, "KO"}, {-1, "Pts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchWinner) + " " + c.winType);
    BoutWorld f;
    f.holdAllRecords();
    f.book(9, 1, 5);  // the champion in the blue corner against an outside challenger
    f.b(9).PlayerStable = 1;
    f.b(9).PromiseTitleShot = "World";
    for (int l : {9, 1}) {
      Boxer& x = f.b(l);
      x.Wins = 3, x.Losses = 2, x.KOs = 2, x.KOLosses = 1, x.WinStreak = 2, x.LossStreak = 0, x.EmotionRecord = 3;
    }
    f.fight(c.matchWinner, c.winType, 5);
    for (int l : {9, 1}) {
      const Boxer& x = f.b(l);
      EXPECT_EQ(x.Draws, 1) << l;
      EXPECT_EQ(x.Wins, 3) << l;
      EXPECT_EQ(x.Losses, 2) << l;
      EXPECT_EQ(x.KOs, 2) << l;
      EXPECT_EQ(x.KOLosses, 1) << l;
      EXPECT_EQ(x.WinStreak, 0) << l;
      EXPECT_EQ(x.EmotionRecord, 3) << l;
      EXPECT_EQ(x.Ranking, l) << l;
    }
    EXPECT_EQ(f.b(1).History[1].Note, "Title Retained");
    EXPECT_EQ(f.b(9).History[1].Note, "Title Challenge Failed");
    // Having fought for the title is enough to record it towards the promise; the challenge does
    // not have to succeed.
    EXPECT_EQ(f.b(9).ContractTitle, "World");
    const Player& p = f.w.player;
    EXPECT_EQ(p.TotalDraws, 1);
    EXPECT_EQ(p.TotalWins + p.TotalLosses + p.TotalKOs, 0);
    EXPECT_EQ(p.WorldTitleChallenges, 1);
    EXPECT_EQ(p.WorldChallengeSuccess, 0);
    // The records are held, so the single item is the report of the drawn title bout.
    ASSERT_EQ(f.news.size(), 1u);
    EXPECT_NE(f.news[0].find("as the match ended in a draw."), std::string::npos) << f.news[0];
  }
}

TEST_F(ApplyBoutResult, StreakMoraleStaysOnItsScaleAndOverallFollows) {
  // winner's streak and morale before, loser's streak and morale before, and both after
  struct Case {
    int winStreak, winMorale, lossStreak, lossMorale, winAfter, lossAfter;
  } cases[] = {
      {1, 3, 1, 3, 4, 2},  // the second in a row moves both
      {0, 3, 0, 3, 3, 3},  // a first win after a loss, a first loss after a win
      {5, 6, 5, 0, 6, 0},  // at the bounds
      {1, 5, 1, 1, 6, 0},  // onto the bounds
  };
  for (const Case& c : cases) {
    // The four starting values are packed into one decimal number to name the row: 1, 3, 1, 3
    // gives 1313 and 5, 6, 5, 0 gives 5650.
    SCOPED_TRACE(c.winStreak * 1000 + c.winMorale * 100 + c.lossStreak * 10 + c.lossMorale);
    BoutWorld f;
    f.holdAllRecords();
    f.book(20, 30);
    Boxer& red = f.b(20);
    Boxer& blue = f.b(30);
    red.WinStreak = c.winStreak, red.EmotionRecord = c.winMorale, red.EmotionStable = 4, red.EmotionTraining = 2;
    blue.LossStreak = c.lossStreak, blue.EmotionRecord = c.lossMorale, blue.EmotionStable = 1, blue.EmotionTraining = 5;
    red.EmotionOverall = blue.EmotionOverall = 0;  // stale: recomputed by the bout
    f.fight(1, "Pts");
    // Morale moves by one only when the bout brings the streak to two or more, and it stops at 0
    // and 6. A winner on streak 1 with morale 5 ends at 6; one on streak 5 with morale 6 stays
    // there.
    EXPECT_EQ(red.EmotionRecord, c.winAfter);
    EXPECT_EQ(blue.EmotionRecord, c.lossAfter);
    // The expected value comes from overallMorale on the boxer as he now stands, so this checks
    // that the bout refreshed the stored total after moving EmotionRecord, not what the formula
    // yields.
    EXPECT_EQ(red.EmotionOverall, overallMorale(red));
    EXPECT_EQ(blue.EmotionOverall, overallMorale(blue));
  }
}

TEST_F(ApplyBoutResult, RankingMoveOfEachKindOfBout) {
  struct Case {
    int red, blue, matchWinner;
  } cases[] = {
      {100, 1, 1},  // the last-ranked boxer beats the champion
      {50, 49, 1},  // neighbours exchange places
      {10, 4, 1},
      {4, 10, 2},  // the same upset from the blue corner
      {3, 7, 1},   // the better-ranked wins: nobody moves
      {7, 3, 2},
      {30, 20, 0},  // a draw: nobody moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + " v " + std::to_string(c.blue) + " won by " + std::to_string(c.matchWinner));
    BoutWorld f;
    f.holdAllRecords();
    f.book(c.red, c.blue);
    f.fight(c.matchWinner, "Pts");
    EXPECT_TRUE(f.rankingIsPermutation());
    // On a draw these two names mean nothing; the test for matchWinner in the next statement keeps
    // them from being used.
    const int winner = c.matchWinner == 1 ? c.red : c.blue, loser = c.matchWinner == 1 ? c.blue : c.red;
    // Licence and ranking start out equal, so a larger licence number means the worse-ranked
    // boxer.
    const bool upset = c.matchWinner != 0 && winner > loser;
    for (int l = 1; l <= totalBoxers; ++l) {
      int expected = l;
      // The winner takes the loser's place and those from there down to his old place drop by one.
      // When 10 beats 4, boxer 10 goes to 4, boxer 4 to 5 and boxer 9 to 10, while 11 and below
      // stay.
      if (upset && l == winner) expected = loser;
      else if (upset && l >= loser && l < winner) expected = l + 1;
      // A fatal check stops at the first wrong boxer, since one bad shift would otherwise report a
      // long run of them.
      ASSERT_EQ(f.b(l).Ranking, expected) << "licence " << l;
    }
  }
}

TEST_F(ApplyBoutResult, ChampionIsWhoeverHoldsRankingOneAfterTheMove) {
  holdAllRecords();
  book(100, 1);
  fight(1, "KO");
  EXPECT_EQ(w.rankingSlot[1], 100);
  EXPECT_EQ(w.rankingSlot[2], 1);
  // Everyone between the two drops a place, so the former 99 ends up last.
  EXPECT_EQ(b(99).Ranking, 100);
}

TEST(ApplyRankingMove, TableThatDisagreesWithTheSnapshotLosesNobody) {
  BoutWorld f;
  // A stale snapshot: the boxers' own rankings are used instead.
  ::testing::internal::CaptureStderr();
  // The last two arguments claim rankings 12 and 2 while the boxers really stand at 10 and 4. Only
  // places 4 to 10 may shift; boxer 11 still at 11 shows that the claimed range was not used.
  applyRankingMove(f.w, 10, 4, 12, 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("ranking move"), std::string::npos);
  EXPECT_TRUE(f.rankingIsPermutation());
  EXPECT_EQ(f.b(10).Ranking, 4);
  EXPECT_EQ(f.b(4).Ranking, 5);
  EXPECT_EQ(f.b(11).Ranking, 11);
}

TEST_F(ApplyBoutResult, BothBoxersLeaveWithNoBookedBoutAndTheirContractCounted) {
  holdAllRecords();
  book(10, 4, 1, 75);
  Boxer& red = b(10);
  Boxer& blue = b(4);
  startContract(red, ContractTerms{5, 30, 5, "None"});
  startContract(blue, ContractTerms{5, 30, 5, "None"});
  // Progress is set after startContract so that these are the values the bout starts from.
  red.FightsBooked = 3, red.ContractFights = 1, red.ContractPurse = 40, red.HighestRank = 12;
  blue.FightsBooked = 0, blue.ContractFights = 0, blue.HighestRank = 3;  // a booking the counters never saw
  red.ContractExpiring = 0, blue.ContractExpiring = 0;
  fight(1, "TKO");
  for (Boxer* x : {&red, &blue}) {
    EXPECT_EQ(x->MatchBooked, 0);
    EXPECT_EQ(x->NextFightOpponent, noBoxer);
    EXPECT_EQ(x->NextFightPurse, 0);
    EXPECT_EQ(x->NextFightDay, 0);
    EXPECT_EQ(x->NextFightMonth, 0);
    EXPECT_EQ(x->NextFightYear, 0);
    EXPECT_EQ(x->ContractExpiring, 0);
    EXPECT_EQ(x->ContractExpired, 0);
  }
  // Red's 75% share is added to 40, giving 115, and blue gets the remaining 25 on top of nothing.
  EXPECT_EQ(red.ContractPurse, 115);
  EXPECT_EQ(blue.ContractPurse, 25);
  EXPECT_EQ(red.ContractFights, 2);
  EXPECT_EQ(blue.ContractFights, 1);
  EXPECT_EQ(red.HighestRank, 4) << "the ranking after the move";
  EXPECT_EQ(blue.HighestRank, 3) << "dropping to 5 keeps the better mark";
  // The bout lowers no booking count: a count the booking never raised stays at 0.
  EXPECT_EQ(red.FightsBooked, 3);
  EXPECT_EQ(blue.FightsBooked, 0);
}

TEST_F(ApplyBoutResult, LastContractedBoutIsJudgedOnItsOwnPurseAndRanking) {
  holdAllRecords();
  book(10, 4, 1, 75);
  Boxer& red = b(10);
  // Three bouts promised at an average of 50 and ranking 4: only this bout's
  // share and its upset keep the two promises.
  startContract(red, ContractTerms{3, 50, 4, "None"});
  red.FightsBooked = 3, red.ContractFights = 2, red.ContractPurse = 75, red.HighestRank = 10, red.ContractExpiring = 1;
  red.EmotionStable = 3;
  red.Age = 41;  // too old to renew, so the judgement stays visible
  // Sets the count and remembers it in one statement, for the comparison after the fight.
  const int onContract = w.boxersOnContract = 60;
  fight(1, "Pts");
  EXPECT_EQ(red.ContractFights, 3);
  // 75 from before plus this bout's 75 makes 150, which over three bouts is exactly the promised
  // average of 50.
  EXPECT_EQ(red.ContractPurse, 150);
  EXPECT_EQ(red.HighestRank, 4);
  EXPECT_EQ(red.EmotionStable, 6) << "purse, ranking and title all kept";
  EXPECT_EQ(red.ContractExpired, 1);
  EXPECT_EQ(red.ContractExpiring, 1);
  // The bout marks the contract as expired but does not take the boxer off the count.
  EXPECT_EQ(w.boxersOnContract, onContract);
}

TEST_F(ApplyBoutResult, ABoxerWithoutAContractIsNeverJudged) {
  holdAllRecords();
  book(20, 30);
  b(20).EmotionStable = 3;
  fight(2, "Pts");
  // The bout is still counted for a boxer without a contract, but his loss leaves the stable
  // morale at 3 because there are no promises to hold it against.
  EXPECT_EQ(b(20).ContractFights, 1);
  EXPECT_EQ(b(20).EmotionStable, 3);
  EXPECT_EQ(b(20).ContractExpired, 1);
  EXPECT_EQ(b(20).ContractExpiring, 0);
}

TEST_F(ApplyBoutResult, SlotWithoutTwoBoxersChangesNothing) {
  w.redFighter[2] = 7;
  w.blueFighter[2] = noBoxer;
  // Comparing with a full copy catches a change to any compared field of the world, not just to
  // the two corners.
  const World before = w;
  result.matchWinner = 1;
  result.winType = "KO";
  ::testing::internal::CaptureStderr();
  applyBoutResult(w, 2, result, snapshot, news);
  // Slot 6 is the second event's first slot and so lies outside tonight's 1 to 5. It is refused
  // with a message of its own, worded differently from the one for the half-filled slot 2.
  applyBoutResult(w, 6, result, snapshot, news);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("bout slot 2"), std::string::npos) << err;
  EXPECT_NE(err.find("bout 6"), std::string::npos) << err;
  EXPECT_TRUE(w == before);
  EXPECT_TRUE(news.empty());
}

TEST_F(ApplyBoutResult, ResetFightConditionsLeavesEnergyAsTheFightLeftIt) {
  book(20, 30);
  b(20).KOCondition = 12, b(20).CutCondition = 40.5, b(20).BruiseCondition = 0, b(20).Energy = 33.25;
  b(30).KOCondition = 99, b(30).CutCondition = 1, b(30).BruiseCondition = 70, b(30).Energy = 8;
  resetFightConditions(w, 1);
  for (int l : {20, 30}) {
    EXPECT_EQ(b(l).KOCondition, 100);
    EXPECT_EQ(b(l).CutCondition, 100);
    EXPECT_EQ(b(l).BruiseCondition, 100);
  }
  // Exact comparison works here because 33.25 and 8 have exact binary forms and the reset must not
  // write to Energy at all.
  EXPECT_EQ(b(20).Energy, 33.25);
  EXPECT_EQ(b(30).Energy, 8);
}

// A season of seeded nights: five bouts a Saturday between boxers drawn as
// the computer draws them, every outcome possible.
TEST_F(ApplyBoutResult, RankingStaysAPermutationThroughASeededSeason) {
  Random rng;
  // Fixed seeds make the run repeatable, so a failing night and bout can be reached again.
  rng.useFixedSeeds(2015);
  const char* types[] = {"KO", "TKO", "Cut", "Pts"};
  int upsets = 0;
  for (int night = 0; night < 52; ++night) {
    for (int slot = 1; slot <= boutsPerEvent; ++slot) {
      const int redRank = rng.range(1, totalBoxers);
      const RankWindow win = opponentRankWindow(ranked(redRank));
      int blueRank = rng.range(win.lo, win.hi);
      // The window can contain red himself, and nobody can be booked against himself. The next
      // place down is used instead, or the one above when red is last.
      if (blueRank == redRank) blueRank = redRank == totalBoxers ? redRank - 1 : redRank + 1;
      // After the first upset, licence and ranking no longer match, so the drawn rankings are
      // turned into licences through the table. A boxer may be drawn twice in a night, which does
      // no harm because each bout is fought as soon as it is booked.
      book(w.rankingSlot[redRank], w.rankingSlot[blueRank], slot);
      const int winner = rng.range(0, 2);
      // Each comparison adds 1 when the worse-ranked side wins, and a draw adds 0.
      upsets += winner == 1 ? redRank > blueRank : winner == 2 ? blueRank > redRank : 0;
      fight(winner, winner == 0 ? "Pts" : types[rng.range(0, 3)], slot);
      ASSERT_TRUE(rankingIsPermutation()) << "night " << night << " bout " << slot;
    }
  }
  // Only upsets move the ranking, so without a fair number of them among the 260 bouts the
  // permutation check would prove little.
  EXPECT_GT(upsets, 50);
}

}  // namespace
}  // namespace gm::testing
