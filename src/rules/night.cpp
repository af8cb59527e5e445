/*
 * Takes tonight's card from plan to close. Planning only reads the world and picks the next step;
 * settling writes one bout's result, and closing shifts the event queue. The snapshot is taken
 * before the fight, and the same one goes to the fight and the settling.
 */
#include "rules/night.h"

#include <algorithm>

#include "rules/bookkeeping.h"
#include "rules/bout_history.h"
#include "rules/schedule.h"

namespace gm {

int tonightsEvent(int eventIndex) { return eventIndex >= 1 && eventIndex <= totalEvents ? eventIndex : 1; }

NightPlan planNextBout(const World& w, int matchRunning, bool attendEvent) {
  NightPlan plan;
  if (matchRunning > boutsPerEvent) return plan;
  // Checked again before every bout: a night never reads licence 999.
  for (int bout = std::max(matchRunning, 1); bout <= boutsPerEvent; ++bout) {
    if (std::string fault = tonightsBoutFault(w, bout); !fault.empty()) {
      // With bout 3 next, an empty corner in slot 5 already abandons the night, though slot 3
      // could be fought.
      plan.step = matchRunning <= 1 ? NightStep::Cancel : NightStep::Abandon;
      plan.fault = std::move(fault);
      return plan;
    }
  }
  // The whole card passed, but a number below 1 names no bout to fight.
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
  // No upper bound is needed: past the last slot the plan is CloseNight, which leaves the loop.
  for (int bout = from;; ++bout) {
    const NightPlan plan = planNextBout(w, bout, false);
    run.end = plan.step;
    run.fault = plan.fault;
    // Returns before the queue shifts, so the event is still in slot 1 for the caller to call off.
    if (plan.step == NightStep::Cancel) return run;
    if (plan.step != NightStep::UnseenFight) break;  // CloseNight or Abandon
    const TonightsBout b = tonightsBout(w, bout);
    const BoutResult result = fight(w.boxer[b.red], w.boxer[b.blue], *plan.snapshot);
    settleBout(w, bout, result, *plan.snapshot, news);
    ++run.fought;
  }
  closeNight(w);
  return run;
}

}  // namespace gm
