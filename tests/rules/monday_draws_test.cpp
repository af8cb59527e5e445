#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/booking.h"
#include "rules/purse_cut.h"
#include "rules/monday_booking.h"
#include "rules/morale.h"
#include "../support/new_game.h"

namespace gm {
namespace {

// The Monday's draws written out the plain way, one step after another, as a
// yardstick: the booking must draw the same numbers in the same order and
// write the same fields, so that a seed books the same card. It needs a world
// in which some pair can always be made.
struct PlainMonday {
  PlainMonday(World& world, Random& random) : w(world), rng(random) {}
  World& w;
  Random& rng;
  News news;
  int matchBooking = 0, noOpponentCount = 1, tableShare = 0, blueShare = 0;
  bool offerOpen = false, eventBooked = false;
  int drops = 0, staleCleared = 0, selfHits = 0;

  // A flag of 1 stays only while some other corner holds the boxer.
  void recheck(int l, bool redCorner) {
    if (w.boxer[l].MatchBooked != 1) return;
    for (int s = 1; s <= totalBoutSlots; ++s) {
      if (w.redFighter[s] == l && !(s == matchBooking && redCorner)) return;
      if (w.blueFighter[s] == l && !(s == matchBooking && !redCorner)) return;
    }
    w.boxer[l].MatchBooked = 0;
    ++staleCleared;
  }

  void pass() {
    matchBooking = 6 + w.matchesBooked[2];
    while (matchBooking < 11 && !offerOpen) drawRed();
    if (w.matchesBooked[2] == 5) {
      orderCardBouts(w, 2);
      eventBooked = true;
    } else {
      eventBooked = false;
    }
    w.cardRun[2] = 0;
  }

  void drawRed() {
    noOpponentCount = 1;
    for (;;) {
      const int l = rng.range(1, 100);
      w.redFighter[matchBooking] = l;
      recheck(l, true);
      const Boxer& b = w.boxer[l];
      if (b.MatchBooked != 1 && b.Energy >= 60 && b.KOCondition >= 100 && b.PlayerStable != 1) {
        w.boxer[l].MatchBooked = 1;
        break;
      }
    }
    drawBlue();
  }

  void drawBlue() {
    const Boxer& red = w.boxer[w.redFighter[matchBooking]];
    const int upper = std::max(1, red.Ranking - 11), lower = std::min(100, red.Ranking + 4);
    for (;;) {
      const int c = w.rankingSlot[rng.range(upper, lower)];
      w.blueFighter[matchBooking] = c;
      if (c == w.redFighter[matchBooking]) ++selfHits;
      recheck(c, false);
      Boxer& cand = w.boxer[c];
      if (cand.PlayerStable == 1 && cand.MatchBooked != 1) {
        tableShare = purseShareByRankGap(cand.Ranking - red.Ranking);
        blueShare = 100 - tableShare;
        offerOpen = true;
        return;
      }
      if (cand.MatchBooked == 1 || cand.Energy < 60 || cand.KOCondition < 100) {
        if (++noOpponentCount == 10) {
          dropRed();
          drawRed();
          return;
        }
        continue;
      }
      cand.MatchBooked = 1;
      tableShare = purseShareByRankGap(cand.Ranking - red.Ranking);
      blueShare = 100 - tableShare;
      write();
      return;
    }
  }

  void dropRed() {
    Boxer& red = w.boxer[w.redFighter[matchBooking]];
    red.MatchBooked = 0;
    red.NextFightOpponent = 999;
    ++drops;
  }

  void write() {
    const int r = w.redFighter[matchBooking], b = w.blueFighter[matchBooking];
    const bool title = w.boxer[r].Ranking == 1 || w.boxer[b].Ranking == 1;
    if (title) {
      const Boxer& champion = w.boxer[r].Ranking == 1 ? w.boxer[r] : w.boxer[b];
      Boxer& challenger = w.boxer[r].Ranking == 1 ? w.boxer[b] : w.boxer[r];
      challenger.PromiseTitleShot = "World";
      const EventDate& d = w.worldEvent[2];
      news.push_back("World Heavyweight Champion " + champion.FirstName + " " + champion.Surname +
                     " has just signed a contract to put his title on the line against " + challenger.FirstName +
                     " " + challenger.Surname + " on Saturday " + std::to_string(d.Day) + "." +
                     std::to_string(d.Month) + "." + std::to_string(d.Year) + ".");
    }
    const std::pair<int, int> sides[] = {{r, 100 - blueShare}, {b, blueShare}};
    for (auto [x, share] : sides) {
      Boxer& X = w.boxer[x];
      ++X.FightsBooked;
      X.ContractExpiring = X.FightsBooked >= X.PromiseFights ? 1 : 0;
      X.ContractTitle = title || X.ContractTitle == "World" ? "World" : "None";
      X.NextFightPurse = share;
      X.NextFightOpponent = x == r ? b : r;
      X.NextFightDay = w.worldEvent[2].Day;
      X.NextFightMonth = w.worldEvent[2].Month;
      X.NextFightYear = w.worldEvent[2].Year;
      if (share < X.PromisePurse) X.EmotionStable = std::max(0, X.EmotionStable - 1);
      X.EmotionOverall = overallMorale(X);
    }
    ++matchBooking;
    ++w.matchesBooked[2];
    noOpponentCount = 1;
  }

  void answer(bool accepted) {
    offerOpen = false;
    if (accepted) {
      w.boxer[w.blueFighter[matchBooking]].MatchBooked = 1;
      write();
    } else if (++noOpponentCount == 10) {
      dropRed();
      drawRed();
    } else {
      drawBlue();
    }
    pass();
  }
};

// A seeded new game made rough: the player's three boxers spread over the
// ranking (one already booked into a later event), many boxers worn out or
// with a hurt chin, some flagged booked while standing in no bout slot, and
// on some seeds bouts of the player's own already in event slot 2.
void roughen(testing::NewGame& g, uint64_t seed) {
  World& w = g.world;
  Random mess(seed * 7919);
  for (int r : {3 + static_cast<int>(seed % 9), 30 + static_cast<int>(seed % 40), 70 + static_cast<int>(seed % 25)}) {
    const int l = w.rankingSlot[r];
    if (w.boxer[l].MatchBooked == 0) g.sign(l);
  }
  g.firstCard();
  for (int l = 1; l <= totalBoxers; ++l) {
    Boxer& b = w.boxer[l];
    const int roll = mess.range(1, 20);
    if (roll <= 12) b.Energy = 59.9;
    else if (roll == 13) b.Energy = 60;
    else if (roll == 14) b.KOCondition = 99;
    else if (roll == 15 && b.MatchBooked == 0) b.MatchBooked = 1;  // stale
    else if (roll == 16) b.ContractTitle = "World";
    else if (roll == 17) b.EmotionStable = 0;
  }
  auto freeBoxer = [&](int from) {
    int r = from;
    while (w.boxer[w.rankingSlot[r]].MatchBooked != 0 || w.boxer[w.rankingSlot[r]].PlayerStable == 1) ++r;
    return w.rankingSlot[r];
  };
  // The player's first boxer booked into event slot 4.
  if (w.player.stableFighters > 0) {
    const int own = w.player.stableFighter[1];
    if (w.boxer[own].MatchBooked == 0) writeBout(w, 4, 16, own, freeBoxer(60), 40, {});
  }
  const int ownInTwo = static_cast<int>(seed % 3);
  for (int i = 0; i < ownInTwo; ++i) {
    const int red = freeBoxer(20 + 10 * i);
    w.boxer[red].MatchBooked = 1;
    writeBout(w, 2, 6 + i, red, freeBoxer(50 + 10 * i), 40, {});
  }
}

TEST(MondayDraws, EverySeedDrawsAsTheStepsGoOneByOne) {
  int offers = 0, accepted = 0, drops = 0, stale = 0, selfHits = 0, titles = 0;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE(seed);
    testing::NewGame g(seed);
    roughen(g, seed);
    World plain = g.world;
    World& w = g.world;
    Random rng(seed), plainRng(seed);
    Handover h;
    MondayBooking m;
    News news;
    PlainMonday p(plain, plainRng);

    h.eventIndex = bookMondayEvent(w, rng, m, news);
    p.pass();
    // The answers: mostly rejections, so that red boxers are dropped; now and
    // then the opening cut, the largest accepted cut, or a refused one first.
    int answers = 0;
    while (m.offerOpen) {
      ASSERT_TRUE(p.offerOpen);
      ASSERT_LT(++answers, 5000);
      ASSERT_EQ(m.offer.red, plain.redFighter[p.matchBooking]);
      ASSERT_EQ(m.offer.blue, plain.blueFighter[p.matchBooking]);
      ASSERT_EQ(m.matchBooking, p.matchBooking);
      ASSERT_EQ(m.tableShare(), p.tableShare);
      ASSERT_EQ(m.blueShare, p.blueShare);
      ASSERT_EQ(m.noOpponentCount(), p.noOpponentCount);
      ASSERT_EQ(w, plain);
      ++offers;
      const int kind = static_cast<int>((seed + answers) % 7);
      const bool accept = kind == 0 || kind == 3;
      if (kind == 3) {
        while (purseCutAccepted(stepCut(m.blueShare, 1), m.tableShare())) m.blueShare = stepCut(m.blueShare, 1);
        p.blueShare = m.blueShare;
      }
      accepted += accept;
      h.eventIndex = closeFightOffer(w, rng, m, news, accept);
      p.answer(accept);
    }
    EXPECT_FALSE(p.offerOpen);
    EXPECT_EQ(m.eventBooked, p.eventBooked);
    EXPECT_EQ(h.eventIndex, 2);
    EXPECT_EQ(w, plain);
    EXPECT_EQ(news, p.news);
    EXPECT_EQ(rng.next(), plainRng.next()) << "as many draws";
    drops += p.drops;
    stale += p.staleCleared;
    selfHits += p.selfHits;
    titles += static_cast<int>(p.news.size());
  }
  // The seeds reach every branch of the draws.
  EXPECT_GT(offers, 15);
  EXPECT_GT(accepted, 3);
  EXPECT_GT(drops, 20);
  EXPECT_GT(stale, 20);
  EXPECT_GT(selfHits, 20);
  EXPECT_GT(titles, 0);
}

}  // namespace
}  // namespace gm
