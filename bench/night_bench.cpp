#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "fight/bout.h"
#include "model/handover.h"
#include "new_world.h"
#include "rules/bookkeeping.h"
#include "rules/news.h"
#include "scripts/night/run_card.h"

namespace {

using namespace gm;

// A whole simulated night as the card driver and the post-fight scene run
// it: for each of the five bouts its plan and snapshot, the unseen fight, the
// bookkeeping; then the close of the night with the shift of the schedule.
// Each night starts from the same new world.
void BM_SimulatedNight(benchmark::State& state) {
  const World fresh = bench::newWorld(7);
  Random rng(11);
  World w;
  for (auto _ : state) {
    w = fresh;
    Handover h;
    h.attendEvent = false;
    h.matchRunning = 1;
    for (;;) {
      const NightPlan plan = planNextBout(w, h);
      if (plan.step != NightStep::UnseenFight) break;
      BoutOptions o;
      o.watchFight = h.watchFight;
      o.redFirstName = h.snapshot.redFirstName, o.redSurname = h.snapshot.redSurname;
      o.blueFirstName = h.snapshot.blueFirstName, o.blueSurname = h.snapshot.blueSurname;
      auto bout = Bout::forSlot(w, h.matchRunning, rng, o);
      while (!bout->over()) bout->frame();
      h.result = bout->result();
      resetFightConditions(w, h.matchRunning);
      News news;
      applyBoutResult(w, h.matchRunning, h.result, h.snapshot, news);
      benchmark::DoNotOptimize(news);
      ++h.matchRunning;
    }
    closeNight(w);
    benchmark::DoNotOptimize(w.worldEvent[5]);
  }
}
BENCHMARK(BM_SimulatedNight)->Unit(benchmark::kMicrosecond);

}  // namespace
