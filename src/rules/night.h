#pragma once
#include <functional>
#include <optional>
#include <string>

#include "model/bout.h"
#include "model/world.h"
#include "rules/news.h"
#include "rules/tonights_bout.h"

namespace gm {

// A fight night in its order: each bout of tonight's card (bout slots 1-5 of
// event slot 1) planned, fought and settled in turn, then the night closed.
// The card driver's scenes, the tests and the benchmarks all go through here.

// The event slot whose date tonight's screens show: eventIndex, or the first
// event when it names none.
int tonightsEvent(int eventIndex);

// Where the night goes next.
enum class NightStep {
  TaleOfTape,   // an attended bout: its tale of the tape at once
  UnseenFight,  // an unattended bout: the fight, unseen
  CloseNight,   // all five fought: the shift, then the daily update
  Cancel,       // tonight's card has an empty corner before its first bout: called off
  Abandon,      // an empty corner in a later bout: the night ends where it stands
};

// The decision for bout `matchRunning`. Every bout still to come must be one
// that can be fought, so a night never starts on a card with an empty corner
// (fault says why). A bout to fight comes with its snapshot, taken now; an
// unattended one also with watchFight cleared. The caller hands both on.
struct NightPlan {
  NightStep step = NightStep::CloseNight;
  std::string fault;
  std::optional<BoutSnapshot> snapshot;  // TaleOfTape and UnseenFight
  std::optional<bool> watchFight;        // false on UnseenFight
};
NightPlan planNextBout(const World& w, int matchRunning, bool attendEvent);

// A fought bout of tonight's card settled: both boxers leave the ring
// unmarked, then its bookkeeping. A bout that cannot be fought changes
// nothing and says so in one line on stderr.
void settleBout(World& w, int bout, const BoutResult& result, const BoutSnapshot& snapshot, News& news);

// The night is over: the event schedule moves on by one event.
void closeNight(World& w);

// A whole unattended night at once, from bout `from`: each bout planned,
// fought by `fight` and settled, then the night closed. On Cancel nothing is
// written (the caller calls the event off); on Abandon the night closes where
// it stands.
using BoutFight = std::function<BoutResult(Boxer& red, Boxer& blue, const BoutSnapshot& snapshot)>;
struct NightRun {
  NightStep end = NightStep::CloseNight;
  int fought = 0;
  std::string fault;
};
NightRun runNight(World& w, const BoutFight& fight, News& news, int from = 1);

}  // namespace gm
