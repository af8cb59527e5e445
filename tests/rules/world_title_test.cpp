/*
 * Checks what a bout does to the world title and to the player's running totals. The boxer ranked
 * 1 is the champion, so a bout with him in either corner is a title bout; its result decides the
 * history notes, the news, the rankings and the title counters. Tests book the corners, mark whose
 * boxers they are, run the bout under the same bout number and read the world afterwards. Holding
 * the world records first keeps their announcements out of the expected news.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/world_title.h"
#include "bout_fixture.h"

namespace gm::testing {
namespace {

using TitleBout = BoutFixture;

const char* kDefended =
    "World Heavyweight Champion First1 Sur1 successfully defended his title against First5 Sur5 tonight.";
const char* kCrowned =
    "First5 Sur5 has been crowned the new World Heavyweight Champion after beating defending champion First1 Sur1 "
    "tonight.";
const char* kDrawn =
    "World Heavyweight Champion First1 Sur1 just managed to defend his title against First5 Sur5 tonight, as the "
    "match ended in a draw.";

TEST_F(TitleBout, EachOutcomeFromEitherCorner) {
  enum Outcome { ChampionWins, ChallengerWins, Draw };
  struct Case {
    bool championRed;
    Outcome outcome;
    const char *championNote, *challengerNote, *news;
    // Rankings after the bout. A challenger who wins takes place 1 and the old champion drops to
    // 2; otherwise they remain at 1 and 5.
    int championAfter, challengerAfter;
    const char* challengerContractTitle;
  } cases[] = {
      {true, ChampionWins, "Title Retained", "Title Challenge Failed", kDefended, 1, 5, "World"},
      {false, ChampionWins, "Title Retained", "Title Challenge Failed", kDefended, 1, 5, "World"},
      {true, ChallengerWins, "Title Lost", "Title Won", kCrowned, 2, 1, "World"},
      {false, ChallengerWins, "Title Lost", "Title Won", kCrowned, 2, 1, "World"},
      {true, Draw, "Title Retained", "Title Challenge Failed", kDrawn, 1, 5, "None"},
      {false, Draw, "Title Retained", "Title Challenge Failed", kDrawn, 1, 5, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.championRed ? "champion red, " : "champion blue, ") + c.news);
    BoutWorld f;
    f.holdAllRecords();
    if (c.championRed) f.book(1, 5, 5);
    else f.book(5, 1, 5);
    // As the Monday booking left it; only a draw writes the promise over it.
    f.b(5).ContractTitle = "World";
    // Differs from the contract title on purpose: after a draw the contract title must read
    // "None", which shows that the promise was copied over it, while a decided bout leaves
    // "World".
    f.b(5).PromiseTitleShot = "None";
    // Corners are numbered 1 for red and 2 for blue, so subtracting from 3 gives the other one.
    // The winner passed to the bout is a corner, not a licence, and 0 stands for a draw.
    const int championCorner = c.championRed ? 1 : 2, challengerCorner = 3 - championCorner;
    f.fight(c.outcome == Draw ? 0 : c.outcome == ChampionWins ? championCorner : challengerCorner,
            c.outcome == Draw ? "Pts" : "KO", 5);
    EXPECT_EQ(f.b(1).History[1].Note, c.championNote);
    EXPECT_EQ(f.b(5).History[1].Note, c.challengerNote);
    // The newest bout sits at index 1. The entry behind it must not receive a title note.
    EXPECT_EQ(f.b(1).History[2].Note, "-");
    EXPECT_EQ(f.news, News{c.news});
    EXPECT_EQ(f.b(1).Ranking, c.championAfter);
    EXPECT_EQ(f.b(5).Ranking, c.challengerAfter);
    EXPECT_EQ(f.b(5).ContractTitle, c.challengerContractTitle);
    EXPECT_EQ(f.w.player, Player{}) << "neither boxer is the player's";
    EXPECT_TRUE(f.rankingIsPermutation());
  }
}

TEST_F(TitleBout, EveryBoutOfTheNightIsTestedAndOthersGetNoNote) {
  holdAllRecords();
  // The challenger in the blue corner wins and takes ranking 1, so the next booking has to judge
  // the title by the rankings as they now stand.
  book(1, 5, 2);
  fight(2, "TKO", 2);
  EXPECT_EQ(news, News{kCrowned});
  book(1, 3, 3);  // the old champion, ranked 2 now, is no longer in a title bout
  fight(1, "Pts", 3);
  EXPECT_EQ(news.size(), 1u);
  // This is the second bout's entry, as the newest one comes first; the note of the lost title
  // must not appear on it.
  EXPECT_EQ(b(1).History[1].Note, "-");
  EXPECT_EQ(b(3).History[1].Note, "-");
}

TEST_F(TitleBout, ThePlayersTitleCounters) {
  enum Side { Champion, Challenger, Both };
  struct Case {
    Side his;
    int matchWinner;  // red is the champion
    // A draw counts as a successful defence but as a failed challenge. When both boxers are the
    // player's, none of these counters moves, since he would win and lose the same title bout.
    int fights, defences, defencesWon, defencePercent, challenges, challengesWon, challengePercent;
  } cases[] = {
      {Champion, 1, 1, 1, 1, 100, 0, 0, 0},   {Champion, 0, 1, 1, 1, 100, 0, 0, 0},
      {Champion, 2, 1, 1, 0, 0, 0, 0, 0},     {Challenger, 2, 1, 0, 0, 0, 1, 1, 100},
      {Challenger, 0, 1, 0, 0, 0, 1, 0, 0},   {Challenger, 1, 1, 0, 0, 0, 1, 0, 0},
      {Both, 1, 0, 0, 0, 0, 0, 0, 0},         {Both, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.his) + " result " + std::to_string(c.matchWinner));
    BoutWorld f;
    f.holdAllRecords();
    f.book(1, 5);
    // Written as exclusions so that the case with both boxers marks each corner.
    if (c.his != Challenger) f.b(1).PlayerStable = 1;
    if (c.his != Champion) f.b(5).PlayerStable = 1;
    // The reverse of the promise in the outcome test: here a draw has to leave "World" in the
    // contract title.
    f.b(5).PromiseTitleShot = "World";
    f.fight(c.matchWinner, c.matchWinner == 0 ? "Pts" : "Cut");
    const Player& p = f.w.player;
    EXPECT_EQ(p.WorldTitleFights, c.fights);
    EXPECT_EQ(p.WorldTitleDefences, c.defences);
    EXPECT_EQ(p.WorldDefencesSuccess, c.defencesWon);
    EXPECT_EQ(p.WorldDefencesSuccessPercent, c.defencePercent);
    EXPECT_EQ(p.WorldTitleChallenges, c.challenges);
    EXPECT_EQ(p.WorldChallengeSuccess, c.challengesWon);
    EXPECT_EQ(p.WorldChallengeSuccessPercent, c.challengePercent);
    if (c.matchWinner == 0) {
      EXPECT_EQ(f.b(5).ContractTitle, "World") << "the drawn challenge counts as the shot";
    }
    if (c.his == Both || (c.his == Champion && c.matchWinner == 0)) {
      EXPECT_EQ(p.TotalDraws, 1) << "a drawn defence, or his own two boxers whatever the result";
    }
  }
}

TEST_F(TitleBout, TitlePercentagesRoundHalvesUp) {
  holdAllRecords();
  book(1, 5);
  b(1).PlayerStable = 1;
  // Seven earlier defences without a success; the bout adds the eighth and the first success.
  w.player.WorldTitleFights = w.player.WorldTitleDefences = 7;
  fight(1, "Pts");
  EXPECT_EQ(w.player.WorldDefencesSuccessPercent, 13) << "1 of 8 is 12.5";

  BoutWorld f;
  f.holdAllRecords();
  f.book(1, 5);
  f.b(5).PlayerStable = 1;
  f.w.player.WorldTitleChallenges = 2;
  // One success in two challenges becomes one in three after the loss: 33.3 is rounded to 33.
  f.w.player.WorldChallengeSuccess = 1;
  f.fight(1, "Pts");
  EXPECT_EQ(f.w.player.WorldChallengeSuccessPercent, 33);
}

using ManagerTotals = BoutFixture;

TEST_F(ManagerTotals, ByCornerAndResult) {
  struct Case {
    bool redHis, blueHis;
    int matchWinner;
    const char* winType;
    // Only "KO" counts as a knockout, not "TKO", and only when the player's boxer wins. Two boxers
    // of his own give one draw whatever the result, with no win, loss or knockout.
    int wins, losses, draws, kos;
  } cases[] = {
      {true, false, 1, "KO", 1, 0, 0, 1},   {true, false, 2, "KO", 0, 1, 0, 0},  {true, false, 0, "Pts", 0, 0, 1, 0},
      {false, true, 2, "KO", 1, 0, 0, 1},   {false, true, 1, "TKO", 0, 1, 0, 0}, {false, true, 2, "TKO", 1, 0, 0, 0},
      {true, true, 1, "KO", 0, 0, 1, 0},    {true, true, 2, "Pts", 0, 0, 1, 0},  {false, false, 1, "KO", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.redHis) + std::to_string(c.blueHis) + " " + std::to_string(c.matchWinner) + " " +
                 c.winType);
    BoutWorld f;
    f.holdAllRecords();
    f.book(40, 45);
    f.b(40).PlayerStable = c.redHis ? 1 : 0;
    f.b(45).PlayerStable = c.blueHis ? 1 : 0;
    f.fight(c.matchWinner, c.winType);
    const Player& p = f.w.player;
    // A bout between two of his own boxers is one fight, not two.
    const int fights = c.redHis || c.blueHis ? 1 : 0;
    EXPECT_EQ(p.TotalFights, fights);
    EXPECT_EQ(p.TotalWins, c.wins);
    EXPECT_EQ(p.TotalLosses, c.losses);
    EXPECT_EQ(p.TotalDraws, c.draws);
    EXPECT_EQ(p.TotalKOs, c.kos);
    // With a single fight on the books a share is either 0 or 100, so the count times 100 is the
    // expected percentage.
    EXPECT_EQ(p.TotalWinPercent, 100 * c.wins);
    EXPECT_EQ(p.TotalLossPercent, 100 * c.losses);
    EXPECT_EQ(p.TotalDrawPercent, 100 * c.draws);
    EXPECT_DOUBLE_EQ(p.TotalKOPercent, 100.0 * c.kos);
  }
}

TEST_F(ManagerTotals, FormerStableBoxerCountsForNobody) {
  holdAllRecords();
  book(40, 45);
  // Only the value 1 marks a boxer as the player's. Testing for anything other than zero would
  // wrongly count 333.
  b(40).PlayerStable = 333;
  fight(1, "KO");
  EXPECT_EQ(w.player, Player{});
}

TEST_F(ManagerTotals, PercentagesRoundedAndTheKnockoutShareNot) {
  holdAllRecords();
  Player& p = w.player;
  // Seven losses so far, so the win makes 1 of 8 and 7 of 8. Each share is rounded by itself: 12.5
  // becomes 13 and 87.5 becomes 88, which add up to 101.
  p.TotalFights = 7, p.TotalWins = 0, p.TotalLosses = 7;
  book(40, 45);
  b(40).PlayerStable = 1;
  fight(1, "KO");
  EXPECT_EQ(p.TotalWinPercent, 13) << "1 of 8 is 12.5";
  EXPECT_EQ(p.TotalLossPercent, 88);
  EXPECT_EQ(p.TotalDrawPercent, 0);
  EXPECT_DOUBLE_EQ(p.TotalKOPercent, 100);

  // The same boxer fights on, still marked as the player's. Two more wins without a knockout make
  // 3 wins in 10 fights. The knockout share is taken over wins, not fights, so it is 1 of 3.
  book(40, 46);
  fight(1, "TKO");
  book(40, 47);
  fight(1, "Pts");
  EXPECT_EQ(p.TotalWins, 3);
  EXPECT_EQ(p.TotalKOs, 1);
  EXPECT_DOUBLE_EQ(p.TotalKOPercent, 100.0 / 3) << "kept unrounded";
  EXPECT_EQ(p.TotalWinPercent, 30);

  book(40, 48);
  fight(2, "KO");  // a loss leaves the knockout share alone
  EXPECT_DOUBLE_EQ(p.TotalKOPercent, 100.0 / 3);
}

TEST_F(ManagerTotals, BestRankingAfterTheMoveWithTheSnapshotName) {
  holdAllRecords();
  book(8, 3);
  b(8).PlayerStable = 1;
  // Changes the first name in the snapshot only, after booking, to show that the best-ranking
  // entry takes its name from there.
  snapshot.redFirstName = "Eight";
  fight(1, "Pts");
  EXPECT_EQ(w.player.HighestRank, 3);
  EXPECT_EQ(w.player.HighestRankName, "Eight Sur8");
  EXPECT_EQ(w.player.HighestRankMonth, 4);
  EXPECT_EQ(w.player.HighestRankYear, 2015);

  // Reaching the same mark later changes neither the name nor the date.
  w.month = 6;
  // Takes licence 8 out of the stable, so that licence 30 is the only boxer who could set the mark
  // in this bout.
  b(8).PlayerStable = 0;
  book(30, 8);  // another of his boxers takes ranking 3 from licence 8
  b(30).PlayerStable = 1;
  fight(1, "Pts");
  EXPECT_EQ(b(30).Ranking, 3);
  EXPECT_EQ(w.player.HighestRankName, "Eight Sur8");
  EXPECT_EQ(w.player.HighestRankMonth, 4);
}

TEST_F(ManagerTotals, ALosingStableBoxerMaySetTheBestRanking) {
  holdAllRecords();
  book(8, 12);
  b(8).PlayerStable = 1;
  // The winner from place 12 moves in at 8 and pushes the loser down to 9. The best ranking is
  // read after that move, so it becomes 9 and not the 8 he held before, and a defeat does not
  // prevent it from being set.
  fight(2, "Pts");
  EXPECT_EQ(b(8).Ranking, 9);
  EXPECT_EQ(w.player.HighestRank, 9);
  EXPECT_EQ(w.player.HighestRankName, "First8 Sur8");
}

}  // namespace
}  // namespace gm::testing
