/*
 * Generates worlds from fixed seeds and checks them against rules that must hold whatever was
 * drawn, then tests the ranking sort on worlds filled in by hand. NewGame supplies a generated
 * world with its random source, and its sign and firstCard carry the game on to the first booked
 * card. Two tables must stay inverse to each other: rankingSlot gives the licence number at a
 * place, and Ranking gives that boxer's place. A test that moves or places boxers itself therefore
 * writes both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "model/name_pools.h"
#include "rules/booking.h"
#include "rules/dates.h"
#include "rules/rating.h"
#include "../support/new_game.h"

namespace gm {
namespace {

using testing::NewGame;

constexpr uint64_t manySeeds = 40;

TEST(GenerateWorld, InvariantsOverManySeeds) {
  for (uint64_t seed = 1; seed <= manySeeds; ++seed) {
    SCOPED_TRACE(seed);
    NewGame g(seed);
    const World& w = g.world;
    std::set<int> licences;
    for (int r = 1; r <= totalBoxers; ++r) {
      const int l = w.rankingSlot[r];
      // An ASSERT, because l is used as an index into the boxers straight after.
      ASSERT_TRUE(isBoxer(l));
      licences.insert(l);
      EXPECT_EQ(w.boxer[l].Ranking, r);
    }
    EXPECT_EQ(licences.size(), 100u) << "the ranking table is a permutation";
    for (int r = 91; r <= 100; ++r) EXPECT_EQ(w.rankingSlot[r], r);
    // Only places 1 to 90 are ordered by rating. The loop starts at 2 because each place is
    // compared with the one above it, and equal ratings go by the lower licence number, which
    // leaves just one valid order.
    for (int r = 2; r <= 90; ++r) {
      const Boxer& above = w.boxer[w.rankingSlot[r - 1]];
      const Boxer& below = w.boxer[w.rankingSlot[r]];
      EXPECT_GE(above.OverallRating, below.OverallRating) << r;
      if (above.OverallRating == below.OverallRating) {
        EXPECT_LT(above.LicenseNo, below.LicenseNo) << r;
      }
    }
    int onContract = 0;
    for (int l = 1; l <= totalBoxers; ++l) {
      const Boxer& b = w.boxer[l];
      EXPECT_EQ(b.LicenseNo, l);
      EXPECT_GE(b.Age, 18);
      EXPECT_LE(b.Age, 35);
      // The birth year alone does not settle the age: a boxer born in 1996 is 18 or 19 during
      // 2015, depending on whether his birthday has passed on the game date.
      EXPECT_EQ(b.Age, ageOnDate(b, w));
      EXPECT_GE(b.BirthYear, 1980);
      EXPECT_LE(b.BirthYear, 1996);
      EXPECT_LE(b.BirthDay, daysInMonth(b.BirthMonth, false));
      EXPECT_EQ(b.OverallRating, ratingFromAttributes(b));
      for (int a : {b.Recovery, b.Strength, b.Stamina, b.Chin, b.Toughness, b.Intelligence, b.Accuracy, b.Defence,
                    b.Determination, b.Awareness, b.Dodging, b.HandSpeed, b.Footwork, b.Cuts}) {
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 20);
      }
      EXPECT_NE(b.FirstName, "-");
      EXPECT_NE(b.Surname, "-");
      EXPECT_EQ(b.MatchBooked, 0);
      EXPECT_EQ(b.EmotionOverall, 6);
      EXPECT_EQ(b.HappyWithPlayer, 1);
      // Licence numbers 1 to 85 start under contract, 86 to 100 as free agents with 999 standing
      // in for a number of promised fights.
      if (l <= 85) {
        ++onContract;
        EXPECT_EQ(b.ContractExpired, 0);
        EXPECT_EQ(b.ContractExpiring, 0);
        // Worked out again from the age and ranking the boxer ended up with, so terms drawn up
        // from a provisional ranking could fail here.
        const ContractTerms t = standardContractTerms(b.Age, b.Ranking);
        EXPECT_EQ(b.PromiseFights, t.PromiseFights);
        EXPECT_EQ(b.PromisePurse, t.PromisePurse);
        EXPECT_EQ(b.PromiseRank, t.PromiseRank);
        EXPECT_EQ(b.PromiseTitleShot, t.PromiseTitleShot);
      } else {
        EXPECT_EQ(b.ContractExpired, 1);
        EXPECT_EQ(b.PromiseFights, 999);
        EXPECT_EQ(b.PromisePurse, 0);
      }
    }
    EXPECT_EQ(onContract, 85);
    EXPECT_EQ(w.boxersOnContract, 85);
  }
}

TEST(GenerateWorld, RecordsAndManagerAtTheirStartValues) {
  NewGame g(3);
  const World& w = g.world;
  for (int i = 1; i <= 9; ++i) {
    const WorldRecord& r = w.worldRecord[i];
    EXPECT_EQ(r.holder, "Vacant");
    EXPECT_EQ(r.year, 0);
    EXPECT_EQ(r.record, 0);
    // Entry 9 is the youngest-boxer record, which is beaten by a lower age. It starts above any
    // real age so that the first boxer tested can take it, while the other entries start at 0 and
    // are beaten from below.
    if (i == 9) {
      EXPECT_EQ(r.recordYears, 99);
      EXPECT_EQ(r.recordMonths, 99);
      EXPECT_EQ(r.recordDays, 999);
    } else {
      EXPECT_EQ(r.recordYears, 0);
      EXPECT_EQ(r.recordDays, 0);
    }
  }
  EXPECT_EQ(w.player, Player{});
  EXPECT_EQ(w.player.stableFighter[1], 999);
  EXPECT_EQ(w.player.HighestRankName, "none");
}

TEST(GenerateWorld, SameSeedSameWorldOtherSeedOtherWorld) {
  NewGame a(17), b(17), c(18);
  EXPECT_EQ(a.world, b.world);
  EXPECT_NE(a.world, c.world);
}

TEST(GenerateWorld, FebruaryBirthdaysNeverPastThe28thEvenInALeapYear) {
  int februaries = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random rng;
    rng.useFixedSeeds(seed);
    ManualClock clock;
    World w;
    // Set before generation, which is why the world is built here by hand: a birthday drawn with
    // the game year's own February could then be the 29th.
    w.isLeapYear = 1;
    generateWorld(w, rng, clock);
    for (const Boxer& b : w.boxer) {
      if (b.BirthMonth != 2) continue;
      ++februaries;
      EXPECT_LE(b.BirthDay, 28);
    }
  }
  // Keeps the loop from passing on no data. With months drawn evenly, 6000 boxers would give about
  // 500 February birthdays.
  EXPECT_GT(februaries, 100);
}

TEST(CreateRookie, NamesComeFromThePools) {
  NewGame g(5);
  std::set<std::string> first(firstNames.begin(), firstNames.end()), last(surnames.begin(), surnames.end());
  for (const Boxer& b : g.world.boxer) {
    EXPECT_TRUE(first.count(b.FirstName)) << b.FirstName;
    EXPECT_TRUE(last.count(b.Surname)) << b.Surname;
  }
}

TEST(CreateRookie, ReplacementRookieDiffersAsTheOccasionSays) {
  NewGame g(6);
  World& w = g.world;
  Boxer& old = w.boxer[40];
  old.TimesWorld = 2;
  old.Wins = 9;
  old.History[1].Opponent = "Joe Bloggs";
  // Moves everybody below up first, as a retirement does; the table then gets ranking 100.
  const int r = old.Ranking;
  // The last pass, p = 99, copies place 100 upwards and leaves the same licence number standing at
  // both. createRookie must follow, as it overwrites place 100 with 40 and makes the table a
  // permutation again.
  for (int p = r; p < 100; ++p) {
    w.rankingSlot[p] = w.rankingSlot[p + 1];
    w.boxer[w.rankingSlot[p]].Ranking = p;
  }
  createRookie(w, g.rng, 40, 100, RookieKind::replacement());
  const Boxer& b = w.boxer[40];
  EXPECT_EQ(b.Ranking, 100);
  EXPECT_EQ(w.rankingSlot[100], 40);
  // The count of world titles survives the replacement, while wins and fight history start afresh.
  EXPECT_EQ(b.TimesWorld, 2);
  EXPECT_EQ(b.TrainCardio, 0);
  EXPECT_EQ(b.Wins, 0);
  EXPECT_EQ(b.History[1], HistoryEntry{});
  EXPECT_EQ(b.ContractExpired, 1);
}

TEST(CalculateRankings, SortsPlacesOneToNinetyStablyAndLeavesTheRest) {
  World w;
  Random rng(1);
  for (int l = 1; l <= totalBoxers; ++l) {
    w.boxer[l].LicenseNo = l;
    w.boxer[l].Ranking = l;
    w.rankingSlot[l] = l;
    // Five possible ratings for 90 sorted boxers force many ties, without which an unstable sort
    // could pass.
    w.boxer[l].OverallRating = rng.range(8, 12);
  }
  w.boxer[95].OverallRating = 20;  // the best of all stays in the rookie zone
  std::vector<int> expected(90);
  std::iota(expected.begin(), expected.end(), 1);
  // The list starts in licence order and the comparison is strict, so boxers with equal ratings
  // keep that order.
  std::stable_sort(expected.begin(), expected.end(),
                   [&](int a, int b) { return w.boxer[a].OverallRating > w.boxer[b].OverallRating; });
  calculateRankings(w);
  for (int r = 1; r <= 90; ++r) {
    EXPECT_EQ(w.rankingSlot[r], expected[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(w.boxer[w.rankingSlot[r]].Ranking, r);
  }
  for (int r = 91; r <= 100; ++r) EXPECT_EQ(w.rankingSlot[r], r);
  EXPECT_EQ(w.boxer[95].Ranking, 95);
}

TEST(CalculateRankings, BestBoxerAtPlaceTwoReachesTheTop) {
  World w;
  for (int l = 1; l <= totalBoxers; ++l) {
    w.boxer[l].Ranking = l;
    w.rankingSlot[l] = l;
    w.boxer[l].OverallRating = 10;
  }
  w.boxer[2].OverallRating = 15;
  // Boxer 90 has to climb from the last sorted place past boxer 2, who himself passes boxer 1. The
  // rest are level at 10, so boxer 1 ends third.
  w.boxer[90].OverallRating = 16;
  calculateRankings(w);
  EXPECT_EQ(w.rankingSlot[1], 90);
  EXPECT_EQ(w.rankingSlot[2], 2);
  EXPECT_EQ(w.rankingSlot[3], 1);
  EXPECT_EQ(w.boxer[90].Ranking, 1);
}

TEST(FirstCard, DatesAndTenDistinctBoxersNoneThePlayers) {
  for (uint64_t seed = 1; seed <= manySeeds; ++seed) {
    SCOPED_TRACE(seed);
    NewGame g(seed);
    g.sign(95);
    g.sign(97);
    g.sign(100);
    ASSERT_EQ(g.firstCard(), 5);
    const World& w = g.world;
    const EventDate dates[] = {{2015, 4, 18}, {2015, 4, 25}, {2015, 5, 2}, {2015, 5, 9}, {2015, 5, 16}};
    for (int e = 1; e <= 5; ++e) EXPECT_EQ(w.worldEvent[e], dates[e - 1]);
    EXPECT_EQ(w.matchesBooked[1], 5);
    for (int e = 2; e <= 5; ++e) EXPECT_EQ(w.matchesBooked[e], 0);
    // Each event owns five bout slots, so 6 to 25 are those of events 2 to 5, still empty.
    for (int b = 6; b <= 25; ++b) {
      EXPECT_EQ(w.redFighter[b], 999);
      EXPECT_EQ(w.blueFighter[b], 999);
    }
    EXPECT_EQ(w.cardRun[1], 0);
    EXPECT_EQ(g.handover.eventIndex, 2);

    std::set<int> onCard;
    // Higher than any ranking, so the first bout passes the comparison below.
    int previousKey = 1000;
    for (int b = 1; b <= 5; ++b) {
      const Boxer& red = w.boxer[w.redFighter[b]];
      const Boxer& blue = w.boxer[w.blueFighter[b]];
      onCard.insert(red.LicenseNo);
      onCard.insert(blue.LicenseNo);
      EXPECT_NE(red.PlayerStable, 1);
      EXPECT_NE(blue.PlayerStable, 1);
      const RankWindow win = opponentRankWindow(red);
      EXPECT_GE(blue.Ranking, win.lo);
      EXPECT_LE(blue.Ranking, win.hi);
      EXPECT_EQ(red.NextFightPurse, purseShareByRankGap(blue.Ranking - red.Ranking));
      EXPECT_EQ(red.NextFightPurse + blue.NextFightPurse, 100);
      EXPECT_EQ(red.NextFightOpponent, blue.LicenseNo);
      EXPECT_EQ(blue.NextFightOpponent, red.LicenseNo);
      for (const Boxer* x : {&red, &blue}) {
        EXPECT_EQ(x->MatchBooked, 1);
        EXPECT_EQ(x->FightsBooked, 1);
        EXPECT_EQ(x->ContractExpiring, 0);
        EXPECT_EQ(x->ContractTitle, "None");
        EXPECT_EQ(x->NextFightDay, 18);
        EXPECT_EQ(x->NextFightMonth, 4);
        EXPECT_EQ(x->NextFightYear, 2015);
        // Morale starts at 6 and loses one point when the purse share is below the promised one.
        EXPECT_EQ(x->EmotionStable, x->NextFightPurse < x->PromisePurse ? 5 : 6);
      }
      const int key = std::min(red.Ranking, blue.Ranking);
      EXPECT_LT(key, previousKey) << "keys fall towards the main event";
      previousKey = key;
    }
    EXPECT_EQ(onCard.size(), 10u);
    int booked = 0;
    // Counts the flags over all boxers, so one drawn for the card and then passed over must not be
    // left flagged.
    for (const Boxer& b : w.boxer) booked += b.MatchBooked;
    EXPECT_EQ(booked, 10);
  }
}

TEST(NamePools, SizesAndRepeats) {
  EXPECT_EQ(totalFirstNames, 145);
  EXPECT_EQ(totalSurnames, 220);
  // The pools hold repeated names on purpose of the count: 145 entries with 140 different first
  // names, 220 with 206 different surnames. Dropping a repeat would shift the names after it.
  // Lookups count from 1, so surname 220 is element 219.
  EXPECT_EQ(std::set<std::string_view>(firstNames.begin(), firstNames.end()).size(), 140u);
  EXPECT_EQ(std::set<std::string_view>(surnames.begin(), surnames.end()).size(), 206u);
  EXPECT_EQ(firstNameAt(1), firstNames[0]);
  EXPECT_EQ(surnameAt(220), surnames[219]);
}

}  // namespace
}  // namespace gm
