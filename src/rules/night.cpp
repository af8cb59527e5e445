/*
 * Takes tonight's card through its bouts in slot order. planNextBout checks the bouts still to
 * come and takes the snapshot, the caller's fight function produces a result, and settleBout
 * applies it; runNight repeats this without an audience. Bouts are read from the world's current
 * slots, so closeNight may shift the queue only when no more are to be fought.
 */
#include "rules/night.h"

#include <algorithm>

#include "rules/bookkeeping.h"
#include "rules/bout_history.h"
#include "rules/schedule.h"

namespace gm {

std::string tonightsBoutFault(const World& w, int bout) {
  // Tested first, because the number indexes the corner arrays below.
  if (bout < 1 || bout > boutsPerEvent) return "bout " + std::to_string(bout) + " is not a bout of tonight's card";
  const int red = w.redFighter[bout], blue = w.blueFighter[bout];
  if (!isBoxer(red) || !isBoxer(blue))
    return "bout slot " + std::to_string(bout) + " has an empty corner (red " + std::to_string(red) + ", blue " +
           std::to_string(blue) + ")";
  if (red == blue)
    return "bout slot " + std::to_string(bout) + " holds boxer " + std::to_string(red) + " in both corners";
  return "";
}

TonightsBout tonightsBout(const World& w, int bout) {
  TonightsBout b;
  b.fault = tonightsBoutFault(w, bout);
  if (!b.ok()) return b;
  b.red = w.redFighter[bout];
  b.blue = w.blueFighter[bout];
  return b;
}

int tonightsEvent(int eventIndex) { return eventIndex >= 1 && eventIndex <= totalEvents ? eventIndex : 1; }

NightPlan planNextBout(const World& w, int matchRunning, bool attendEvent) {
  NightPlan plan;
  // The plan's default step is CloseNight, so the number after the last bout ends the night.
  if (matchRunning > boutsPerEvent) return plan;
  // Checked again before every bout: a night never reads licence 999.
  for (int bout = std::max(matchRunning, 1); bout <= boutsPerEvent; ++bout) {
    if (std::string fault = tonightsBoutFault(w, bout); !fault.empty()) {
      // An empty corner in slot 4 cancels the night when found at bout 1, but abandons it when
      // found at bout 3, with two bouts already settled.
      plan.step = matchRunning <= 1 ? NightStep::Cancel : NightStep::Abandon;
      plan.fault = std::move(fault);
      return plan;
    }
  }
  // The loop starts at slot 1 at the lowest, so a number below 1 gets past it on a full card and
  // is refused here.
  if (matchRunning < 1) {
    plan.step = NightStep::Cancel;
    plan.fault = tonightsBoutFault(w, matchRunning);
    return plan;
  }
  plan.snapshot = boutSnapshot(w, matchRunning);
  if (attendEvent) {
    plan.step = NightStep::TaleOfTape;
  } else {
    plan.step = NightStep::UnseenFight;
    plan.watchFight = false;
  }
  return plan;
}

void settleBout(World& w, int bout, const BoutResult& result, const BoutSnapshot& snapshot, News& news) {
  // Both steps refuse a bout that cannot be fought; the bookkeeping says so once.
  resetFightConditions(w, bout);
  applyBoutResult(w, bout, result, snapshot, news);
}

void closeNight(World& w) { shiftEventQueue(w); }

NightRun runNight(World& w, const BoutFight& fight, News& news, int from) {
  NightRun run;
  // The loop has no bound of its own: planNextBout ends it with a step other than UnseenFight.
  for (int bout = from;; ++bout) {
    const NightPlan plan = planNextBout(w, bout, false);
    run.end = plan.step;
    run.fault = plan.fault;
    // Leaves before closeNight, so the event is still in its slot for the caller to call off.
    if (plan.step == NightStep::Cancel) return run;
    if (plan.step != NightStep::UnseenFight) break;  // CloseNight or Abandon
    const TonightsBout b = tonightsBout(w, bout);
    // fight may change both boxers; the snapshot, taken before it, still holds the values from
    // before the bout for settleBout.
    const BoutResult result = fight(w.boxer[b.red], w.boxer[b.blue], *plan.snapshot);
    settleBout(w, bout, result, *plan.snapshot, news);
    ++run.fought;
  }
  closeNight(w);
  return run;
}

}  // namespace gm
