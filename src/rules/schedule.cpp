#include "rules/schedule.h"

#include <algorithm>
#include <cstdio>

#include "rules/dates.h"

namespace gm {

namespace {
constexpr int daysToNewLastEvent = 35;

// The boxer in a corner of tonight's card, or nullptr for an empty corner (or
// one that holds no licence number, which is reported and left alone).
Boxer* cornerBoxer(World& w, int licence, int slot) {
  if (licence == noBoxer) return nullptr;
  if (!isBoxer(licence)) {
    std::fprintf(stderr, "glovemont: bout slot %d holds %d, which is no licence number; the corner is skipped\n",
                 slot, licence);
    return nullptr;
  }
  return &w.boxer[licence];
}
}  // namespace

void clearNextFight(Boxer& b) {
  b.MatchBooked = 0;
  b.NextFightPurse = 0;
  b.NextFightOpponent = noBoxer;
  b.NextFightDay = 0;
  b.NextFightMonth = 0;
  b.NextFightYear = 0;
}

void shiftEventQueue(World& w) {
  for (int e = 1; e < totalEvents; ++e) {
    w.worldEvent[e] = w.worldEvent[e + 1];
    w.matchesBooked[e] = w.matchesBooked[e + 1];
    w.cardRun[e] = w.cardRun[e + 1];
    for (int i = 0; i < boutsPerEvent; ++i) {
      w.redFighter[firstBoutSlot(e) + i] = w.redFighter[firstBoutSlot(e + 1) + i];
      w.blueFighter[firstBoutSlot(e) + i] = w.blueFighter[firstBoutSlot(e + 1) + i];
    }
  }
  w.worldEvent[totalEvents] = dateAfterDays(w, daysToNewLastEvent);
  w.matchesBooked[totalEvents] = 0;
  w.cardRun[totalEvents] = 1;
  for (int b = firstBoutSlot(totalEvents); b <= lastBoutSlot(totalEvents); ++b) {
    w.redFighter[b] = noBoxer;
    w.blueFighter[b] = noBoxer;
  }
}

void cancelEvent(World& w, News& news) {
  news.push_back("Last night's boxing event was unfortunately cancelled due to an administrative error by the promoter.");
  for (int b = firstBoutSlot(1); b <= lastBoutSlot(1); ++b) {
    for (int licence : {w.redFighter[b], w.blueFighter[b]}) {
      Boxer* x = cornerBoxer(w, licence, b);
      if (!x) continue;
      clearNextFight(*x);
      // A boxer released since his booking has nothing booked to take back.
      x->FightsBooked = std::max(0, x->FightsBooked - 1);
      x->ContractExpiring = 0;
    }
  }
  shiftEventQueue(w);
}

void recountBoxersOnContract(World& w) {
  int n = 0;
  for (const Boxer& b : w.boxer)
    if (b.ContractExpired != 1 && b.PlayerStable != 1) ++n;
  w.boxersOnContract = n;
}

}  // namespace gm
