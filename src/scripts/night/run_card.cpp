#include "scripts/night/run_card.h"

#include <algorithm>
#include <cstdio>

#include "rules/bout_history.h"
#include "rules/schedule.h"
#include "scripts/night/tonight.h"

namespace gm {

namespace {
constexpr double kPauseMs = 1000;  // before an unseen fight and before the daily update
}  // namespace

NightPlan planNextBout(const World& w, Handover& h) {
  if (h.matchRunning > boutsPerEvent) return {NightStep::CloseNight, ""};
  // Every bout still to come must have both corners: a night never starts on
  // a card with an empty corner, and never reads licence 999.
  for (int bout = std::max(h.matchRunning, 1); bout <= boutsPerEvent; ++bout) {
    const TonightsBout b = tonightsBout(w, bout);
    if (!b.ok()) return {h.matchRunning <= 1 ? NightStep::Cancel : NightStep::Abandon, b.fault};
  }
  if (h.matchRunning < 1)
    return {NightStep::Cancel, "bout " + std::to_string(h.matchRunning) + " is not a bout of tonight's card"};
  h.snapshot = boutSnapshot(w, h.matchRunning);
  if (h.attendEvent) return {NightStep::TaleOfTape, ""};
  h.watchFight = false;
  return {NightStep::UnseenFight, ""};
}

void closeNight(World& w) { shiftEventQueue(w); }

void RunCardScene::didShow() { runNextBout(); }

void RunCardScene::runNextBout() {
  World& w = game.world;
  Handover& h = game.handover;
  const NightPlan plan = planNextBout(w, h);
  switch (plan.step) {
    case NightStep::TaleOfTape: go("scripts.tale_of_tape"); return;
    case NightStep::UnseenFight: after(kPauseMs, [this] { go("scripts.run_match"); }); return;
    case NightStep::CloseNight:
      closeNight(w);
      after(kPauseMs, [this] { go("scripts.daily_update"); });
      return;
    case NightStep::Cancel:
      // The daily update calls the event off as it does for an incomplete card
      // on the hub: every boxer on it is freed and the schedule moves on.
      std::fprintf(stderr, "glovemont: scripts.run_card refuses tonight's card: %s; the event is cancelled\n",
                   plan.fault.c_str());
      h.eventCancelled = true;
      go("scripts.daily_update");
      return;
    case NightStep::Abandon:
      std::fprintf(stderr, "glovemont: scripts.run_card refuses bout %d: %s; the night ends here\n", h.matchRunning,
                   plan.fault.c_str());
      closeNight(w);
      after(kPauseMs, [this] { go("scripts.daily_update"); });
      return;
  }
}

}  // namespace gm
