/*
 * Drives the booking of the Monday's event, event slot 2 with bout slots 6 to 10, over seeded and
 * hand-made worlds, and checks the card, the purses and the flags it leaves. bookMondayEvent draws
 * pairs until the card is full, no pair is left, or a free boxer of the player's is drawn as
 * opponent; that offer waits in MondayBooking. closeFightOffer takes the answer and goes on with
 * the booking, so it is called until no offer is open. Several tests narrow the world by Energy,
 * so that the possible pairs are known beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "rules/booking.h"
#include "rules/final_fight_notice.h"
#include "rules/purse_cut.h"
#include "rules/contracts.h"
#include "rules/monday_booking.h"
#include "rules/night.h"
#include "rules/schedule.h"
#include "../support/booking_world.h"
#include "../support/new_game.h"

namespace gm {
namespace {

using testing::plainWorld;

// Runs a Monday's booking to its end, answering every offer as `answer` says
// (it may change the cut first). Returns the number of offers made.
int runMonday(World& w, Random& rng, Handover& h, MondayBooking& m, News& news,
              const std::function<bool(MondayBooking&)>& answer) {
  int offers = 0;
  h.eventIndex = bookMondayEvent(w, rng, m, news);
  while (m.offerOpen) {
    // EXPECT doesn't stop the function, so the break below is what ends a booking that keeps
    // making offers.
    EXPECT_LT(++offers, 10000) << "offers without end";
    if (offers >= 10000) break;
    h.eventIndex = closeFightOffer(w, rng, m, news, answer(m));
  }
  return offers;
}

// Four bouts of boxers no draw would pick, standing in slots 6..9: the Monday
// then books slot 10 alone.
void bookAllButTheLastSlot(World& w) {
  // The pairs run from 81 and 82 to 87 and 88. Flags, corners and count have to agree: a flag
  // without a corner would be cleared as stale, and a count of 4 makes the booking start at slot 6
  // + 4 = 10.
  for (int i = 0; i < 4; ++i) {
    const int red = 81 + 2 * i, blue = 82 + 2 * i;
    w.redFighter[6 + i] = red;
    w.blueFighter[6 + i] = blue;
    w.boxer[red].MatchBooked = 1;
    w.boxer[blue].MatchBooked = 1;
  }
  w.matchesBooked[2] = 4;
}

// Only these licences are fit to be drawn.
void onlyFit(World& w, std::initializer_list<int> fit) {
  // An Energy of 10 is under the 60 a drawn boxer needs. Free boxers of the player's are offered
  // whatever their Energy, so a test that marks one adds a possible opponent.
  for (Boxer& b : w.boxer) b.Energy = 10;
  for (int l : fit) w.boxer[l].Energy = 100;
}

// A bout is weighed by its better boxer, the one with the lower ranking number, and the best bout
// stands in the last slot. Bouts weighed 10, 50, 3, 70 and 30 must end up as 70, 50, 30, 10, 3.
// The comparison can be strict because no two boxers share a ranking.
void expectCardInOrder(const World& w, int e) {
  auto key = [&](int s) { return std::min(w.boxer[w.redFighter[s]].Ranking, w.boxer[w.blueFighter[s]].Ranking); };
  for (int s = firstBoutSlot(e); s < lastBoutSlot(e); ++s) EXPECT_GT(key(s), key(s + 1)) << "slot " << s;
}

TEST(MondayBooking, SeededMondaysFillTheCardAfterThePlayersOwnBouts) {
  int offersSeen = 0;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    testing::NewGame g(seed);
    for (int r : {95, 97, 99}) g.sign(g.world.rankingSlot[r]);
    ASSERT_EQ(g.firstCard(), 5);
    World& w = g.world;
    // Some Mondays find bouts the player booked himself standing first.
    const int own = static_cast<int>(seed % 3);
    std::set<std::pair<int, int>> ownBouts;
    // With seed 2 the player's bouts stand in slots 6 and 7, and the booking has three left to
    // find. His boxers are red here, a corner the draw doesn't give them, so these pairs can be
    // told apart later.
    for (int i = 0; i < own; ++i) {
      const int red = w.player.stableFighter[i + 1], blue = w.rankingSlot[60 + i];
      writeBout(w, 2, 6 + i, red, blue, 40, {});
      ownBouts.insert({red, blue});
    }
    const World before = w;
    MondayBooking m;
    News news;
    g.handover.eventIndex = 1;
    // Every other offer is rejected; accepted ones at the largest cut accepted.
    int answered = 0;
    // The cut climbs one step at a time while the next step would still be accepted, so it stops
    // at the largest acceptable one. Odd offers are then rejected and even ones accepted.
    offersSeen += runMonday(w, g.rng, g.handover, m, news, [&](MondayBooking& o) {
      while (purseCutAccepted(stepCut(o.blueShare, 1), o.tableShare())) o.blueShare = stepCut(o.blueShare, 1);
      return ++answered % 2 == 0;
    });

    EXPECT_TRUE(m.eventBooked);
    EXPECT_FALSE(m.noPair);
    EXPECT_EQ(w.matchesBooked[2], 5);
    EXPECT_EQ(g.handover.eventIndex, 2);
    EXPECT_EQ(w.cardRun[2], 0);
    expectCardInOrder(w, 2);
    std::set<int> seen;
    std::set<std::pair<int, int>> ownFound;
    for (int s = 6; s <= 10; ++s) {
      const int r = w.redFighter[s], b = w.blueFighter[s];
      ASSERT_TRUE(isBoxer(r) && isBoxer(b)) << s;
      EXPECT_TRUE(seen.insert(r).second && seen.insert(b).second) << "a boxer twice on the card";
      const Boxer& red = w.boxer[r];
      const Boxer& blue = w.boxer[b];
      EXPECT_EQ(red.NextFightPurse + blue.NextFightPurse, 100);
      EXPECT_EQ(red.MatchBooked, 1);
      EXPECT_EQ(blue.MatchBooked, 1);
      EXPECT_EQ(red.NextFightOpponent, b);
      EXPECT_EQ(blue.NextFightOpponent, r);
      EXPECT_EQ(blue.NextFightDay, w.worldEvent[2].Day);
      if (ownBouts.count({r, b})) {
        ownFound.insert({r, b});
        continue;
      }
      EXPECT_NE(red.PlayerStable, 1) << "the player's boxers are never drawn red";
      // The window runs from 11 places above the red boxer to 4 below him, cut off at the ends of
      // the ranking: rank 40 gives 29 to 44, rank 1 gives 1 to 5.
      const RankWindow win = opponentRankWindow(red);
      EXPECT_GE(blue.Ranking, win.lo);
      EXPECT_LE(blue.Ranking, win.hi);
      if (blue.PlayerStable == 1) {
        // An accepted offer: the player's largest accepted cut.
        EXPECT_TRUE(purseCutAccepted(blue.NextFightPurse, purseShareByRankGap(blue.Ranking - red.Ranking)));
        // The table share is the red boxer's and depends on the ranking gap. One point more being
        // refused shows that the blue cut is the largest.
        EXPECT_FALSE(purseCutAccepted(blue.NextFightPurse + 1, purseShareByRankGap(blue.Ranking - red.Ranking)));
      } else {
        EXPECT_EQ(red.NextFightPurse, purseShareByRankGap(blue.Ranking - red.Ranking));
        EXPECT_GE(red.Energy, 60);
        EXPECT_GE(blue.Energy, 60);
      }
    }
    EXPECT_EQ(ownFound, ownBouts) << "the player's own bouts stay on the card";
    // Nothing outside event slot 2 moved.
    for (int s = 1; s <= totalBoutSlots; ++s) {
      if (s >= 6 && s <= 10) continue;
      EXPECT_EQ(w.redFighter[s], before.redFighter[s]);
      EXPECT_EQ(w.blueFighter[s], before.blueFighter[s]);
    }
  }
  EXPECT_GT(offersSeen, 0) << "the seeds should make the player at least one offer";
}

TEST(MondayBooking, SameSeedBooksTheSameCard) {
  World a, b;
  for (World* w : {&a, &b}) {
    // Two games are built from the same seed instead of copying one, so the new game and its first
    // card must repeat as well.
    testing::NewGame g(77);
    g.firstCard();
    *w = g.world;
  }
  Random ra(5), rb(5);
  MondayBooking ma, mb;
  News na, nb;
  bookMondayEvent(a, ra, ma, na);
  bookMondayEvent(b, rb, mb, nb);
  EXPECT_EQ(a, b);
  EXPECT_EQ(na, nb);
}

TEST(MondayBooking, AFullEventIsOrderedWithoutADraw) {
  World w = plainWorld();
  const int reds[] = {10, 50, 3, 70, 30};
  for (int i = 0; i < 5; ++i) {
    w.redFighter[6 + i] = reds[i];
    w.blueFighter[6 + i] = reds[i] + 1;
  }
  w.matchesBooked[2] = 5;
  w.cardRun[2] = 1;
  Random rng(3), untouched(3);
  Handover h;
  MondayBooking m;
  News news;
  h.eventIndex = bookMondayEvent(w, rng, m, news);
  EXPECT_TRUE(m.eventBooked);
  EXPECT_EQ(rng.next(), untouched.next()) << "nothing drawn";
  expectCardInOrder(w, 2);
  EXPECT_EQ(w.cardRun[2], 0);
  EXPECT_EQ(h.eventIndex, 2);
}

TEST(MondayBooking, ADrawHittingTheRedBoxerHimselfIsAFailure) {
  // Licence 1 is the only possible red; every other place of his window 1..5
  // is a free boxer of the player's, so any draw but himself is an offer and
  // the failures before it are exactly the draws that hit him.
  int hits = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    World w = plainWorld();
    onlyFit(w, {1});
    for (int l = 2; l <= 5; ++l) w.boxer[l].PlayerStable = 1;
    Random rng(seed), replay(seed);
    MondayBooking m;
    News news;
    bookMondayEvent(w, rng, m, news);
    ASSERT_TRUE(m.offerOpen);
    // The replay repeats the booking's own draws: first the red corner, drawn until it hits 1
    // because everyone else is unfit or the player's.
    while (replay.range(1, totalBoxers) != 1) {
    }
    int self = 0;
    while (replay.range(1, 5) == 1) ++self;
    if (self >= opponentDrawsPerRed) continue;  // he was dropped and drawn again
    // The counter starts at 1 and each hit on himself adds one: window draws of 1, 1 and 4 give
    // self = 2, and the counter must read 3 when 4 is offered.
    EXPECT_EQ(m.noOpponentCount(), self + 1) << seed;
    hits += self;
  }
  EXPECT_GT(hits, 0);
}

TEST(MondayBooking, TheNinthFailureDropsTheRedBoxerWhoMayComeBackAtOnce) {
  int redrawnAtOnce = 0, replaced = 0;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    World w = plainWorld();
    bookAllButTheLastSlot(w);
    // 40's only opponent is the player's 42; 60 and 61 make the other pair.
    onlyFit(w, {40, 60, 61});
    // 40 can meet ranks 29 to 44, which shuts out 60 and 61, while those two lie in each other's
    // window.
    w.boxer[42].PlayerStable = 1;
    w.boxer[40].NextFightOpponent = 7;
    Random rng(seed);
    MondayBooking m;
    News news;
    bookMondayEvent(w, rng, m, news);
    if (!m.offerOpen) continue;  // 60 or 61 drawn first
    ASSERT_EQ(m.offer.red, 40);
    // Rejections count until the ninth failure, reached directly here.
    m.offer.failedDraws = opponentDrawsPerRed - 1;
    // Eight failed draws read as a count of 9, because the count starts at 1; the next rejection
    // makes it 10 and drops the red boxer.
    ASSERT_EQ(m.noOpponentCount(), 9);
    closeFightOffer(w, rng, m, news, false);
    if (m.offerOpen) {
      EXPECT_EQ(m.offer.red, 40) << "drawn again at once";
      // A fresh red draw starts the count again, even when it finds the same man.
      EXPECT_LT(m.noOpponentCount(), 10);
      ++redrawnAtOnce;
    } else {
      EXPECT_TRUE(m.eventBooked);
      EXPECT_EQ(std::set<int>({w.redFighter[10], w.blueFighter[10]}), std::set<int>({60, 61}));
      EXPECT_EQ(w.boxer[40].MatchBooked, 0);
      EXPECT_EQ(w.boxer[40].NextFightOpponent, noBoxer);
      EXPECT_EQ(w.boxer[42].MatchBooked, 0);
      ++replaced;
    }
  }
  EXPECT_GT(redrawnAtOnce, 0);
  EXPECT_GT(replaced, 0);
}

TEST(MondayBooking, AStaleFlagIsClearedAndTheBoxerBooked) {
  World w = plainWorld();
  bookAllButTheLastSlot(w);
  // Had the flag on 41 been believed, 40 would have had no opponent and slot 10 would have stayed
  // empty.
  onlyFit(w, {40, 41});
  w.boxer[41].MatchBooked = 1;  // flagged, but in no bout slot
  Random rng(4);
  MondayBooking m;
  News news;
  bookMondayEvent(w, rng, m, news);
  EXPECT_TRUE(m.eventBooked);
  EXPECT_EQ(std::set<int>({w.redFighter[10], w.blueFighter[10]}), std::set<int>({40, 41}));
  EXPECT_EQ(w.boxer[41].MatchBooked, 1);
  EXPECT_EQ(w.boxer[41].NextFightOpponent, 40);
}

TEST(MondayBooking, ABookedStableBoxerIsAFailedDrawAndAFreeOneIsOfferedWhateverHisCondition) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    World w = plainWorld();
    bookAllButTheLastSlot(w);
    onlyFit(w, {40, 41});
    // 42 stands in a bout of his own in event slot 3; 43 is free but worn out.
    w.boxer[42].PlayerStable = 1;
    w.boxer[42].MatchBooked = 1;
    w.redFighter[11] = 42;
    w.blueFighter[11] = 90;
    w.boxer[43].PlayerStable = 1;
    w.boxer[43].Energy = 20;
    w.boxer[43].KOCondition = 50;
    Random rng(seed);
    Handover h;
    MondayBooking m;
    News news;
    // Refusing each offer sends the draws on until 40 and 41 meet. Both have 42 and 43 in their
    // windows, so either can be red when 43 is offered.
    runMonday(w, rng, h, m, news, [&](MondayBooking& o) {
      EXPECT_EQ(o.offer.blue, 43) << "never the booked one";
      return false;
    });
    EXPECT_TRUE(m.eventBooked);
    EXPECT_EQ(std::set<int>({w.redFighter[10], w.blueFighter[10]}), std::set<int>({40, 41}));
    EXPECT_EQ(w.boxer[43].MatchBooked, 0) << "a rejected offer leaves him unmarked";
    EXPECT_EQ(w.boxer[42].NextFightOpponent, noBoxer);
  }
}

TEST(MondayBooking, AnAcceptedOfferBooksThePlayersBoxerBlueWithHisCut) {
  struct Case {
    int cut;  // 0: left at its opening value
    int blueShare;
  } cases[] = {{0, 30}, {37, 37}};
  // With the cut at 37, red gets 63. Both 30 and 37 lie under the promised purse of 40, so his
  // morale falls a step in either case.
  for (const Case& c : cases) {
    World w = plainWorld();
    bookAllButTheLastSlot(w);
    // 40's only possible opponent is the player's 43 (gap +3: 70 for red, 30 for blue).
    onlyFit(w, {40});
    w.boxer[43].PlayerStable = 1;
    startContract(w.boxer[43], ContractTerms{3, 40, 90, "None"});
    // Two of the three promised fights are booked, so accepting brings the third and sets
    // ContractExpiring.
    w.boxer[43].FightsBooked = 2;
    Random rng(9);
    MondayBooking m;
    News news;
    bookMondayEvent(w, rng, m, news);
    ASSERT_TRUE(m.offerOpen);
    EXPECT_FALSE(m.eventBooked);
    EXPECT_EQ(m.tableShare(), 70);
    EXPECT_EQ(m.blueShare, 30);
    // The corner is filled while the offer is open, but the count moves only with an acceptance,
    // so a waiting bout doesn't pass for a booked one.
    EXPECT_EQ(w.redFighter[10], 40);
    EXPECT_EQ(w.matchesBooked[2], 4) << "not counted before the answer";
    // While the offer waits a pass draws nothing.
    Random before = rng;
    bookMondayEvent(w, rng, m, news);
    EXPECT_EQ(rng.next(), before.next());
    EXPECT_TRUE(m.offerOpen);
    EXPECT_FALSE(m.eventBooked);

    if (c.cut) m.blueShare = c.cut;
    EXPECT_TRUE(warnFinalContractFight(w.boxer[43], BookingMoment::Before));
    closeFightOffer(w, rng, m, news, true);
    EXPECT_FALSE(m.offerOpen);
    EXPECT_TRUE(m.eventBooked);
    EXPECT_EQ(w.matchesBooked[2], 5);
    int slot = 0;
    for (int s = 6; s <= 10; ++s)
      if (w.blueFighter[s] == 43) slot = s;
    ASSERT_NE(slot, 0) << "the player's boxer stands in the blue corner, wherever the order put the bout";
    EXPECT_EQ(w.redFighter[slot], 40);
    EXPECT_EQ(w.boxer[43].NextFightPurse, c.blueShare);
    EXPECT_EQ(w.boxer[40].NextFightPurse, 100 - c.blueShare);
    EXPECT_EQ(w.boxer[43].MatchBooked, 1);
    EXPECT_EQ(w.boxer[43].ContractExpiring, 1);
    EXPECT_EQ(w.boxer[43].EmotionStable, 5) << "below his promised 40";
  }
}

TEST(MondayBooking, ATitleBoutIsAnnouncedAndPromised) {
  World w = plainWorld();
  bookAllButTheLastSlot(w);
  // Each lies in the other's window (1 to 5 and 1 to 7), so either may be red; the ranking of 1
  // decides who is champion, not the corner.
  onlyFit(w, {1, 3});
  w.boxer[1].FirstName = "Lou", w.boxer[1].Surname = "Marsh";
  w.boxer[3].FirstName = "Ray", w.boxer[3].Surname = "Stone";
  w.worldEvent[2] = {2015, 5, 2};
  Random rng(1);
  MondayBooking m;
  News news = {"an earlier line"};
  bookMondayEvent(w, rng, m, news);
  ASSERT_EQ(w.matchesBooked[2], 5);
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[1],
            "World Heavyweight Champion Lou Marsh has just signed a contract to put his title on the line against Ray "
            "Stone on Saturday 2.5.2015.");
  EXPECT_EQ(w.boxer[3].PromiseTitleShot, "World");
  EXPECT_EQ(w.boxer[1].PromiseTitleShot, "None");
  EXPECT_EQ(w.boxer[1].ContractTitle, "World");
  EXPECT_EQ(w.boxer[3].ContractTitle, "World");
  EXPECT_EQ(w.redFighter[10] == 1 || w.blueFighter[10] == 1, true) << "the champion's bout is the main event";
}

TEST(MondayBooking, MoraleNeverFallsBelowZero) {
  World w = plainWorld();
  bookAllButTheLastSlot(w);
  onlyFit(w, {40, 41});
  for (int l : {40, 41}) {
    // The two shares add up to 100, so at most one boxer can get 90 and at least one is
    // disappointed. The lost step must stop at 0, already reached here.
    w.boxer[l].PromisePurse = 90;
    w.boxer[l].EmotionStable = 0;
  }
  Random rng(2);
  MondayBooking m;
  News news;
  bookMondayEvent(w, rng, m, news);
  ASSERT_EQ(w.matchesBooked[2], 5);
  EXPECT_EQ(w.boxer[40].EmotionStable, 0);
  EXPECT_EQ(w.boxer[41].EmotionStable, 0);
}

TEST(MondayBooking, WithoutAPairTheCardStaysIncompleteAndTheDayGoesOn) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    testing::NewGame g(seed);
    g.sign(g.world.rankingSlot[96]);
    ASSERT_EQ(g.firstCard(), 5);
    World& w = g.world;
    // Worn out, all but two pairs of neighbours and two boxers too far apart to meet.
    auto freeAt = [&](int r) { return w.boxer[w.rankingSlot[r]].MatchBooked == 0; };
    auto freePairFrom = [&](int r) {
      while (!freeAt(r) || !freeAt(r + 1)) ++r;
      return r;
    };
    auto freeFrom = [&](int r) {
      while (!freeAt(r)) ++r;
      return r;
    };
    const int a = freePairFrom(20), b = freePairFrom(50), lone = freeFrom(3), last = freeFrom(80);
    // These limits keep the groups apart. The lone boxer, at 7 at most, reaches down to 11, short
    // of a; a + 1, at 30 at most, reaches 34, short of b; b + 1, at 60 at most, reaches 64, short
    // of last. Upwards, 20 reaches 9, 50 reaches 39 and 80 reaches 69. The player's boxer at 96
    // lies beyond last's reach of 88, so no offer comes up.
    ASSERT_TRUE(a < 30 && b < 60 && lone < 8 && last < 85) << seed;
    for (Boxer& x : w.boxer) x.Energy = 59.9;
    for (int r : {a, a + 1, b, b + 1, lone, last}) w.boxer[w.rankingSlot[r]].Energy = 100;
    MondayBooking m;
    News news;
    bookMondayEvent(w, g.rng, m, news);
    EXPECT_FALSE(m.offerOpen);
    EXPECT_TRUE(m.noPair);
    EXPECT_TRUE(m.eventBooked) << "the day goes on";
    EXPECT_EQ(w.matchesBooked[2], 2);
    EXPECT_FALSE(isCardFull(w, 2, CardTest::Corners)) << "so its Saturday is cancelled";
    for (int s = 8; s <= 10; ++s) {
      EXPECT_EQ(w.redFighter[s], noBoxer);
      EXPECT_EQ(w.blueFighter[s], noBoxer);
    }
    // Nobody is left half-booked: every flag matches the bout slots.
    for (int l = 1; l <= totalBoxers; ++l) {
      bool stands = false;
      for (int s = 1; s <= totalBoutSlots; ++s) stands = stands || w.redFighter[s] == l || w.blueFighter[s] == l;
      EXPECT_EQ(w.boxer[l].MatchBooked, stands ? 1 : 0) << l;
      if (!stands) {
        EXPECT_EQ(w.boxer[l].NextFightOpponent, noBoxer) << l;
      }
    }
    EXPECT_EQ(w.cardRun[2], 0);

    // This Saturday's night moves the queue on; on the next Saturday the
    // incomplete card has an empty corner and is called off.
    const std::set<int> onCard = {w.redFighter[6], w.blueFighter[6], w.redFighter[7], w.blueFighter[7]};
    // closeNight moves the half-filled event from slot 2 to slot 1, the place cancelEvent works
    // on, so its boxers had to be noted beforehand.
    closeNight(w);
    ASSERT_EQ(w.matchesBooked[1], 2);
    EXPECT_FALSE(isCardFull(w, 1, CardTest::Corners));
    cancelEvent(w, news);
    for (int l : onCard) EXPECT_EQ(w.boxer[l].MatchBooked, 0) << l;
  }
}

TEST(MondayBooking, NobodyFitBooksNothingAndWritesNothing) {
  testing::NewGame g(3);
  ASSERT_EQ(g.firstCard(), 5);
  for (Boxer& b : g.world.boxer) b.Energy = 30;
  World w = g.world;
  MondayBooking m;
  News news;
  bookMondayEvent(w, g.rng, m, news);
  EXPECT_TRUE(m.eventBooked);
  EXPECT_EQ(w.matchesBooked[2], 0);
  World expected = g.world;
  // The cleared cardRun is the only change allowed. Comparing whole worlds also catches a corner
  // or flag written during the search and not put back.
  expected.cardRun[2] = 0;
  EXPECT_EQ(w, expected);
  EXPECT_TRUE(news.empty());
}

}  // namespace
}  // namespace gm
