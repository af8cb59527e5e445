#include "scripts/night/run_card.h"

#include <cstdio>

#include "rules/night.h"

namespace gm {

namespace {
constexpr double kPauseMs = 1000;  // before an unseen fight and before the daily update
}  // namespace

void RunCardScene::didShow() { runNextBout(); }

void RunCardScene::runNextBout() {
  World& w = game.world;
  Handover& h = game.handover;
  const NightPlan plan = planNextBout(w, h.matchRunning, h.attendEvent);
  // Written before any go-to: the tale of the tape and the fight read them as they are built.
  if (plan.snapshot) h.snapshot = *plan.snapshot;
  if (plan.watchFight) h.watchFight = *plan.watchFight;
  switch (plan.step) {
    case NightStep::TaleOfTape: go(scene::taleOfTape); return;
    case NightStep::UnseenFight: after(kPauseMs, [this] { go(scene::runMatch); }); return;
    case NightStep::CloseNight:
      closeNight(w);
      after(kPauseMs, [this] { go(scene::dailyUpdate); });
      return;
    case NightStep::Cancel:
      // The daily update calls the event off as it does for an incomplete card
      // on the hub: every boxer on it is freed and the schedule moves on.
      std::fprintf(stderr, "glovemont: scripts.run_card refuses tonight's card: %s; the event is cancelled\n",
                   plan.fault.c_str());
      h.eventCancelled = true;
      go(scene::dailyUpdate);
      return;
    case NightStep::Abandon:
      std::fprintf(stderr, "glovemont: scripts.run_card refuses bout %d: %s; the night ends here\n", h.matchRunning,
                   plan.fault.c_str());
      closeNight(w);
      after(kPauseMs, [this] { go(scene::dailyUpdate); });
      return;
  }
}

}  // namespace gm
