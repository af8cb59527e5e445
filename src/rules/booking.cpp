#include "rules/booking.h"

#include <algorithm>
#include <utility>

#include "rules/bout_history.h"
#include "rules/counts.h"
#include "rules/morale.h"

namespace gm {

namespace {

// A safety net only: whenever a pair exists the draws find it long before this.
constexpr long maxDrawsPerBout = 200000;

bool standsInCornerElsewhere(const World& w, int l, int slot, bool skipRed, bool skipBlue) {
  for (int s = 1; s <= totalBoutSlots; ++s) {
    if (w.redFighter[s] == l && !(s == slot && skipRed)) return true;
    if (w.blueFighter[s] == l && !(s == slot && skipBlue)) return true;
  }
  return false;
}

// The flag as the draw sees it: a stale one is cleared first where the rules say so.
void rederive(World& w, int l, int slot, bool red, const BookingRules& rules) {
  Boxer& x = w.boxer[l];
  if (rules.rederiveStaleBookings && x.MatchBooked == 1 && !standsInCornerElsewhere(w, l, slot, red, !red))
    x.MatchBooked = 0;
}

bool fit(const Boxer& x, const BookingRules& rules) {
  return x.Energy >= 60 && (!rules.needFullKOCondition || x.KOCondition >= 100);
}
bool eligible(const Boxer& x, int booked, const BookingRules& rules) {
  return booked != 1 && x.PlayerStable != 1 && fit(x, rules);
}
bool offerable(const Boxer& x, int booked, const BookingRules& rules) {
  return rules.offerPlayersBoxers && x.PlayerStable == 1 && booked != 1;
}

// Whether any eligible red boxer has an opponent he could be paired with,
// judged without drawing, so an impossible slot costs no draws at all.
bool pairPossible(const World& w, int slot, const BookingRules& rules) {
  auto bookedFlag = [&](int l) {
    const int f = w.boxer[l].MatchBooked;
    if (f == 1 && rules.rederiveStaleBookings && !standsInCornerElsewhere(w, l, slot, true, true)) return 0;
    return f;
  };
  for (int red = 1; red <= totalBoxers; ++red) {
    if (!eligible(w.boxer[red], bookedFlag(red), rules)) continue;
    const RankWindow win = opponentRankWindow(w.boxer[red]);
    for (int r = win.lo; r <= win.hi; ++r) {
      const int c = w.rankingSlot[r];
      if (!isBoxer(c) || c == red) continue;
      const int f = bookedFlag(c);
      if (eligible(w.boxer[c], f, rules) || offerable(w.boxer[c], f, rules)) return true;
    }
  }
  return false;
}

void releaseRed(World& w, int b, int red) {
  if (isBoxer(red)) {
    w.boxer[red].MatchBooked = 0;
    w.boxer[red].NextFightOpponent = noBoxer;
  }
  w.redFighter[b] = noBoxer;
  w.blueFighter[b] = noBoxer;
}

// The draws of one bout slot share a bound, kept here.
struct SlotDraws {
  long made = 0;
  bool exhausted() { return ++made > maxDrawsPerBout; }
};

// Draws licences until one qualifies as the red boxer of slot b, who is then
// marked booked. Gives noBoxer only when the bound is reached.
int drawRedCorner(World& w, Random& rng, int b, const BookingRules& rules, SlotDraws& draws) {
  for (;;) {
    if (draws.exhausted()) return noBoxer;
    const int l = rng.range(1, totalBoxers);
    w.redFighter[b] = l;
    rederive(w, l, b, true, rules);
    if (eligible(w.boxer[l], w.boxer[l].MatchBooked, rules)) {
      w.boxer[l].MatchBooked = 1;
      return l;
    }
  }
}

enum class BlueCorner { Decided, Dropped, OutOfDraws };

// Draws opponents for `red` from his window until the bout is written or
// offered (`out` says which), or his ninth failed draw drops him.
BlueCorner drawBlueCorner(World& w, Random& rng, int e, int b, const BookingRules& rules, int red, int& failed,
                          SlotDraws& draws, BoutDraw& out) {
  const RankWindow win = opponentRankWindow(w.boxer[red]);
  while (failed < opponentDrawsPerRed) {
    if (draws.exhausted()) return BlueCorner::OutOfDraws;
    const int c = w.rankingSlot[rng.range(win.lo, win.hi)];
    if (!isBoxer(c)) {
      ++failed;
      continue;
    }
    w.blueFighter[b] = c;
    rederive(w, c, b, false, rules);
    const Boxer& cand = w.boxer[c];
    const int share = purseShareByRankGap(cand.Ranking - w.boxer[red].Ranking);
    const bool offer = offerable(cand, cand.MatchBooked, rules);
    if (offer || eligible(cand, cand.MatchBooked, rules)) {
      if (offer) {
        out.outcome = BoutDraw::Outcome::Offer;
      } else {
        writeBout(w, e, b, red, c, share, rules.record);
        out.outcome = BoutDraw::Outcome::Booked;
      }
      out.red = red;
      out.blue = c;
      out.redShare = share;
      out.failedDraws = failed;
      return BlueCorner::Decided;
    }
    ++failed;
  }
  return BlueCorner::Dropped;
}

// The draws of slot b, from a red boxer already standing in it (with his
// failed draws so far) or from a new one; both as loops, bounded.
BoutDraw drawBout(World& w, Random& rng, int e, int b, const BookingRules& rules, int red, int failed) {
  SlotDraws draws;
  BoutDraw out;
  for (;;) {
    if (!isBoxer(red)) {
      red = drawRedCorner(w, rng, b, rules, draws);
      failed = 0;
      if (!isBoxer(red)) {
        releaseRed(w, b, noBoxer);
        return out;
      }
    }
    switch (drawBlueCorner(w, rng, e, b, rules, red, failed, draws, out)) {
      case BlueCorner::Decided:
        return out;
      case BlueCorner::OutOfDraws:
        releaseRed(w, b, red);
        return out;
      case BlueCorner::Dropped:
        releaseRed(w, b, red);
        red = noBoxer;
        break;
    }
  }
}

}  // namespace

RankWindow opponentRankWindow(const Boxer& red) {
  return {std::max(1, red.Ranking - 11), std::min(totalBoxers, red.Ranking + 4)};
}

int purseShareByRankGap(int d) {
  if (d >= 10) return 80;
  if (d >= 6) return 75;
  if (d >= 2) return 70;
  if (d >= 0) return 60;
  if (d >= -2) return 45;
  if (d >= -6) return 40;
  if (d >= -8) return 30;
  return 25;
}

BoutDraw bookComputerBout(World& w, Random& rng, int e, int b, const BookingRules& rules) {
  if (!pairPossible(w, b, rules)) {
    w.redFighter[b] = noBoxer;
    w.blueFighter[b] = noBoxer;
    return {};
  }
  return drawBout(w, rng, e, b, rules, noBoxer, 0);
}

BoutDraw resumeComputerBout(World& w, Random& rng, int e, int b, const BookingRules& rules, const BoutDraw& rejected) {
  w.blueFighter[b] = noBoxer;
  if (!isBoxer(rejected.red)) return bookComputerBout(w, rng, e, b, rules);
  return drawBout(w, rng, e, b, rules, rejected.red, rejected.failedDraws + 1);
}

void writeBout(World& w, int e, int b, int red, int blue, int redShare, const RecordRules& rules) {
  w.boxer[red].MatchBooked = 1;
  w.boxer[blue].MatchBooked = 1;
  w.redFighter[b] = red;
  w.blueFighter[b] = blue;
  recordBooking(w, red, blue, redShare, e, rules);
  recordBooking(w, blue, red, 100 - redShare, e, rules);
  ++w.matchesBooked[e];
}

void recordBooking(World& w, int x, int y, int s, int e, const RecordRules& rules) {
  Boxer& X = w.boxer[x];
  const Boxer& Y = w.boxer[y];
  countUp(X.FightsBooked);
  X.ContractExpiring = X.FightsBooked >= X.PromiseFights ? 1 : 0;
  const bool titleBout = isWorldTitleFight(X, Y);
  X.ContractTitle = rules.worldTitleRule && (titleBout || X.ContractTitle == "World") ? "World" : "None";
  if (rules.promiseChallengerTitleShot && titleBout && X.Ranking != 1) X.PromiseTitleShot = "World";
  X.NextFightPurse = s;
  X.NextFightOpponent = y;
  X.NextFightDay = w.worldEvent[e].Day;
  X.NextFightMonth = w.worldEvent[e].Month;
  X.NextFightYear = w.worldEvent[e].Year;
  if (X.NextFightPurse < X.PromisePurse) --X.EmotionStable;
  else if (rules.raiseStableWhenPaid) ++X.EmotionStable;
  clampMorale(X, &Boxer::EmotionStable);
  X.EmotionOverall = overallMorale(X);
}

void orderCardBouts(World& w, int e) {
  // Only a card with every corner filled has keys to compare.
  if (!isCardFull(w, e, CardTest::Corners)) return;
  const int s = firstBoutSlot(e);
  auto key = [&](int slot) { return std::min(w.boxer[w.redFighter[slot]].Ranking, w.boxer[w.blueFighter[slot]].Ranking); };
  int p = 0;
  while (p < boutsPerEvent - 1) {
    if (key(s + p) < key(s + p + 1)) {
      std::swap(w.redFighter[s + p], w.redFighter[s + p + 1]);
      std::swap(w.blueFighter[s + p], w.blueFighter[s + p + 1]);
      p = 0;
    } else {
      ++p;
    }
  }
}

int nextFreeBoutSlot(const World& w, int e) { return firstBoutSlot(e) + w.matchesBooked[e]; }

bool isCardFull(const World& w, int e, CardTest form) {
  if (form == CardTest::Count) return w.matchesBooked[e] == boutsPerEvent;
  for (int slot = firstBoutSlot(e); slot <= lastBoutSlot(e); ++slot) {
    if (!isBoxer(w.redFighter[slot]) || !isBoxer(w.blueFighter[slot])) return false;
  }
  return true;
}

bool stillBooked(const World& w, int l) {
  if (w.boxer[l].MatchBooked != 1) return false;
  for (int s = 1; s <= totalBoutSlots; ++s)
    if (w.redFighter[s] == l || w.blueFighter[s] == l) return true;
  return false;
}

void recheckMatchBooked(World& w, int l) {
  Boxer& b = w.boxer[l];
  if (b.MatchBooked == 1 && !stillBooked(w, l)) b.MatchBooked = 0;
}

void repairMatchBookings(World& w) {
  for (int l = 1; l <= totalBoxers; ++l) recheckMatchBooked(w, l);
  int filled = 0;
  for (int place = 1; place <= stableSize; ++place)
    if (w.player.stableFighter[place] != noBoxer) ++filled;
  w.player.stableFighters = filled;
}

}  // namespace gm
