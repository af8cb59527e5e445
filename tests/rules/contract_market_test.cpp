/*
 * Follows a boxer between managers: a free agent is signed when a randomly drawn manager meets the
 * reputation his ranking asks for, an ended contract is closed, and a contracted computer boxer
 * who falls into the rookie zone is released. Signings and releases move world.boxersOnContract,
 * which also caps further signings, so a test that changes contracts by hand sets or recounts it
 * first. Market supplies a generated world with a fixed seed, and Ended adds a player's boxer
 * whose contract has run out.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/new_game.h"
#include "rules/contract_market.h"
#include "../support/contract_checks.h"
#include "rules/contracts.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

namespace gm {
namespace {

// Each band is tried at both its ends with a manager one step better on all three figures, then
// with one figure at a time put back on the bound. For rankings 71 to 90 that is 41 percent, best
// ranking 90 and 7 fights; 40, 91 or 6 alone fails him. A lower best ranking is the better one.
TEST(ComputerManagersReputation, StrictlyBetterThanEveryThresholdOfTheBand) {
  struct Band {
    int from, to, winPercent, highestRank, fights;
  } bands[] = {
      {91, 100, 25, 100, 3}, {71, 90, 40, 91, 6}, {51, 70, 60, 60, 15}, {36, 50, 60, 45, 20},
      {16, 35, 65, 30, 20},  {6, 15, 70, 15, 25}, {1, 5, 80, 5, 30},
  };
  for (const Band& b : bands) {
    for (int ranking : {b.from, b.to}) {
      SCOPED_TRACE(ranking);
      const ComputerManager good{b.winPercent + 1, b.highestRank - 1, b.fights + 1};
      EXPECT_TRUE(meetsManagerReputation(ranking, good));
      ComputerManager m = good;
      m.winPercent = b.winPercent;
      EXPECT_FALSE(meetsManagerReputation(ranking, m)) << "win percentage at the bound";
      m = good;
      m.highestRank = b.highestRank;
      EXPECT_FALSE(meetsManagerReputation(ranking, m)) << "best ranking at the bound";
      m = good;
      m.totalFights = b.fights;
      EXPECT_FALSE(meetsManagerReputation(ranking, m)) << "fights at the bound";
    }
  }
  // Ranked 91 to 94, every best ranking but 100 passes.
  for (int best = 1; best <= 99; ++best) EXPECT_TRUE(meetsManagerReputation(93, {26, best, 4})) << best;
  // Rankings outside 1 to 100 belong to no band, so even the best possible manager is refused.
  EXPECT_FALSE(meetsManagerReputation(0, {100, 1, 100}));
  EXPECT_FALSE(meetsManagerReputation(101, {100, 1, 100}));
}

// A free agent of the generated world, on a day with no birthdays.
struct Market : testing::NewGame {
  Market() : NewGame(515) {
    // The new day always differs from the old one and stays within 1 to 28, which exists in every
    // month: 12 becomes 13, 28 becomes 1, 31 becomes 4.
    for (Boxer& b : world.boxer)
      if (b.BirthMonth == world.month && b.BirthDay == world.day) b.BirthDay = b.BirthDay % 28 + 1;
  }
  Boxer& ranked(int r) { return world.boxer[world.rankingSlot[r]]; }
  // The age is fixed at 28 so that the age limit on signing does not interfere; a case that needs
  // another age sets it afterwards.
  Boxer& freeAgent(int r) {
    Boxer& b = ranked(r);
    clearContract(b);
    b.Age = 28;
    return b;
  }
  // Tries the signing on up to n days; true once he signed.
  bool signsWithin(Boxer& b, int n, bool newRookie = false) {
    News news;
    for (int i = 0; i < n; ++i)
      if (signFreeAgent(world, rng, b, newRookie, news)) return true;
    return false;
  }
};

// At rankings 91 to 94 a drawn manager passes on roughly 71 days in 100, so 200 days are ample for
// a signing and 300 without one mean a refusal, not bad luck.
TEST(ComputerSigning, CandidatesOnlyAndOnlyBelowTheLimit) {
  {
    Market g;
    g.world.boxersOnContract = 84;
    EXPECT_TRUE(g.signsWithin(g.freeAgent(94), 200)) << "94 can be signed";
    EXPECT_EQ(g.world.boxersOnContract, 85);
  }
  // The last two cases differ in ContractExpired: 0 with ContractExpiring 1 is a boxer whose last
  // bout is still to come, while 1 with 1 is one whose ended contract has not been closed yet.
  // Neither is on the market.
  struct Case {
    const char* what;
    void (*shape)(World&, Boxer&);
  } refused[] = {
      {"ranked 95", [](World&, Boxer& b) { b.Ranking = 95; }},
      {"aged 41", [](World&, Boxer& b) { b.Age = 41; }},
      {"booked", [](World&, Boxer& b) { b.NextFightOpponent = 3; }},
      {"85 on contract", [](World& w, Boxer&) { w.boxersOnContract = 85; }},
      {"final fight booked", [](World&, Boxer& b) { b.ContractExpired = 0, b.ContractExpiring = 1; }},
      {"contract ended", [](World&, Boxer& b) { b.ContractExpiring = 1; }},
  };
  for (const Case& c : refused) {
    Market g;
    g.world.boxersOnContract = 80;
    Boxer& b = g.freeAgent(92);
    c.shape(g.world, b);
    // A copy of the generator keeps its state. If both give the same next number after 300 refused
    // tries, none of the tries has drawn from it.
    Random before = g.rng;
    EXPECT_FALSE(g.signsWithin(b, 300)) << c.what;
    EXPECT_EQ(g.rng.next(), before.next()) << c.what << ": no manager drawn for a boxer who is no candidate";
  }
  Market g;
  EXPECT_FALSE(g.signsWithin(g.freeAgent(92), 300, true)) << "a rookie on his first day";
}

TEST(ComputerSigning, AFormerStableBoxerBecomesAnOrdinaryComputerManagedBoxer) {
  Market g;
  Boxer& b = g.freeAgent(60);
  b.PlayerStable = 333, b.HappyWithPlayer = 0, b.Age = 33;
  g.world.boxersOnContract = 70;
  News news;
  int days = 0;
  // Only failed tries are counted, so a signing on the first day leaves days at 0 and 2000
  // failures trip the assertion below. Ranking 60 needs more than 60 percent, a best ranking under
  // 60 and more than 15 fights, which about one manager in five has.
  while (!signFreeAgent(g.world, g.rng, b, false, news) && ++days < 2000) {
  }
  ASSERT_LT(days, 2000);
  // Comparing the whole list also shows that the failed days before the signing reported nothing.
  EXPECT_EQ(news, News{b.FirstName + " " + b.Surname +
                       ", currently ranked at No.60 in the World, has just signed a contract with a new manager. It "
                       "will be interesting to see where this takes his career."});
  gm::testing::expectNewComputerContract(b, standardContractTerms(33, 60));
  EXPECT_EQ(g.world.boxersOnContract, 71);
}

// The limit follows the running count: a signing that reaches 85 stops the
// next, and a release lets one through again.
TEST(ComputerSigning, TheRunningCountWithinOnePass) {
  Market g;
  World& w = g.world;
  w.boxersOnContract = 84;
  Boxer& first = g.freeAgent(91);
  Boxer& second = g.freeAgent(92);
  ASSERT_TRUE(g.signsWithin(first, 200));
  EXPECT_EQ(w.boxersOnContract, 85);
  EXPECT_FALSE(g.signsWithin(second, 300));
  Boxer& dropped = g.ranked(97);
  // startContract sees only the boxer and cannot change the world's count, so the count stays at
  // 85 until settleContract releases him from ranking 97 and takes one off.
  startContract(dropped, standardContractTerms(25, 90));
  News news;
  settleContract(w, dropped, news);
  EXPECT_EQ(w.boxersOnContract, 84);
  EXPECT_TRUE(g.signsWithin(second, 200));
}

// The reference mine points into this object's own world. A copy of an Ended would still refer to
// the boxer of the original, so build a new one for each case.
struct Ended : Market {
  Boxer& mine;
  explicit Ended(int place) : mine(ranked(30)) {
    for (int p = 1; p <= 3; ++p) sign(p == place ? mine.LicenseNo : ranked(40 + p).LicenseNo);
    // Both flags at 1 mean that the last bout is over and the closing is still due. They are set
    // after the signing, as are the running figures that the closing has to wipe.
    mine.ContractExpired = 1, mine.ContractExpiring = 1;
    mine.ContractFights = 4, mine.ContractPurse = 160, mine.HighestRank = 22, mine.PromiseTitleShot = "World";
  }
};

TEST(CloseExpiredContract, ThePlayersBoxerLeavesHisPlaceOnly) {
  for (int happy : {1, 0}) {
    Ended g(2);
    g.mine.HappyWithPlayer = happy;
    const Player before = g.world.player;
    News news;
    // This runs the boxer's whole day, which may report other things first, so the closing text is
    // looked for at the end of the news.
    dailyBoxerDay(g.world, g.rng, g.mine.LicenseNo, news);
    const std::string start = g.mine.FirstName + " " + g.mine.Surname +
                              " has taken part in his final contracted fight with you as manager. ";
    EXPECT_EQ(news.back(), happy ? start +
                                       "He said he might be interested in signing a new contract with us though, if "
                                       "you approach him soon enough."
                                 : start +
                                       "He's unhappy with the way you managed him and said that he no longer wants to "
                                       "be part of our stable.");
    EXPECT_EQ(g.mine.PlayerStable, 333);
    EXPECT_EQ(g.world.player.stableFighters, before.stableFighters - 1);
    EXPECT_EQ(g.world.player.stableFighter[1], before.stableFighter[1]);
    EXPECT_EQ(g.world.player.stableFighter[2], noBoxer);
    EXPECT_EQ(g.world.player.stableFighter[3], before.stableFighter[3]);
    EXPECT_EQ(g.mine.ContractExpired, 1);
    // Clearing ContractExpiring while ContractExpired stays 1 turns him into an ordinary free
    // agent and keeps the next day from closing the contract again.
    EXPECT_EQ(g.mine.ContractExpiring, 0);
    EXPECT_EQ(g.mine.ContractFights, 0);
    EXPECT_EQ(g.mine.ContractPurse, 0);
    EXPECT_EQ(g.mine.HighestRank, noBoxer);
    EXPECT_EQ(g.mine.PromiseFights, noBoxer);
    EXPECT_EQ(g.mine.PromiseTitleShot, "None");
  }
}

// Closing makes him a free agent during his own day, yet he must not be signed in that same pass.
// The exact news shows this, and it also shows that the boxer at 96 gets the closing text alone,
// without a release.
TEST(CloseExpiredContract, AComputerManagedBoxerIsFreedAndNotSignedTheSameDay) {
  Market g;
  Boxer& b = g.ranked(96);  // also in the rookie zone: closed, not released
  startContract(b, standardContractTerms(26, 96));
  b.ContractExpired = 1, b.ContractExpiring = 1;
  Boxer& c = g.ranked(20);
  startContract(c, standardContractTerms(26, 20));
  c.ContractExpired = 1, c.ContractExpiring = 1;
  // The contracts above were written straight into the boxers, so the count must be rebuilt before
  // it can serve as a reference. It already leaves out boxers with ContractExpired at 1, which is
  // why closing takes nothing off.
  recountBoxersOnContract(g.world);
  const int counted = g.world.boxersOnContract;
  for (Boxer* x : {&b, &c}) {
    News news;
    dailyBoxerDay(g.world, g.rng, x->LicenseNo, news);
    EXPECT_EQ(news, News{x->FirstName + " " + x->Surname + ", currently ranked at No." + std::to_string(x->Ranking) +
                         ", has taken part in his final contracted fight with his current manager. He will continue to "
                         "fight as a free agent until he finds another suitable manager to sign him."});
    EXPECT_EQ(x->ContractExpired, 1);
    EXPECT_EQ(x->ContractExpiring, 0);
    EXPECT_EQ(x->PlayerStable, 0);
  }
  EXPECT_EQ(g.world.boxersOnContract, counted);
}

TEST(RookieZoneRelease, AContractedComputerBoxerWhoDropsThereIsReleasedAndKeepsHisBout) {
  Market g;
  EXPECT_EQ(g.firstCard(), 5);
  Boxer& b = g.world.boxer[g.world.redFighter[2]];
  ASSERT_EQ(b.ContractExpired, 0);
  // An upset dropped him to 96.
  const int r0 = b.Ranking, other = g.world.rankingSlot[96];
  // The ranking is held twice, in rankingSlot and in each boxer's Ranking, so both boxers have to
  // be exchanged in both places or the two would disagree.
  std::swap(g.world.rankingSlot[96], g.world.rankingSlot[r0]);
  g.world.boxer[other].Ranking = r0;
  b.Ranking = 96;
  recountBoxersOnContract(g.world);
  const int counted = g.world.boxersOnContract;
  // This must be a copy, since b is a reference and the release changes the boxer behind it.
  const Boxer before = b;
  News news;
  settleContract(g.world, b, news);
  EXPECT_EQ(news.size(), 1u);
  EXPECT_EQ(b.ContractExpired, 1);
  EXPECT_EQ(b.ContractExpiring, 0);
  EXPECT_EQ(b.FightsBooked, 0);
  EXPECT_EQ(b.MatchBooked, 1);
  EXPECT_EQ(b.NextFightOpponent, before.NextFightOpponent);
  EXPECT_EQ(b.NextFightPurse, before.NextFightPurse);
  EXPECT_EQ(b.NextFightDay, before.NextFightDay);
  EXPECT_EQ(g.world.boxersOnContract, counted - 1);

  // A free agent there is neither signed nor released; nor is the player's boxer.
  for (int r = 95; r <= 100; ++r) {
    Boxer& x = g.ranked(r);
    if (&x == &b) continue;
    if (r == 98) {
      g.sign(x.LicenseNo);
    } else {
      clearContract(x);
    }
    // The complete record is compared afterwards, so a change to any field would show, not only to
    // the contract ones.
    const Boxer was = x;
    News none;
    signFreeAgent(g.world, g.rng, x, false, none);
    settleContract(g.world, x, none);
    EXPECT_EQ(x, was) << r;
    EXPECT_TRUE(none.empty()) << r;
  }
}

// A whole pass: the running count always matches a recount at its end.
TEST(DailyBoxerPass, TheCountOnContractMatchesTheRecountAfterEachPass) {
  Market g;
  World& w = g.world;
  for (int day = 0; day < 60; ++day) {
    recountBoxersOnContract(w);
    News news;
    dailyBoxerPass(w, g.rng, news);
    // The running count has to be saved before the recount overwrites it. Recounting at the start
    // of each round keeps one day's result independent of the day before.
    const int running = w.boxersOnContract;
    recountBoxersOnContract(w);
    ASSERT_EQ(running, w.boxersOnContract) << day;
    ASSERT_LE(running, computerContractLimit);
  }
}

}  // namespace
}  // namespace gm
