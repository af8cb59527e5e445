#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "fight/bout.h"
#include "new_world.h"
#include "rules/news.h"
#include "rules/night.h"

namespace {

using namespace gm;

// A whole simulated night as the game runs it: for each of the five bouts
// its plan and snapshot, the unseen fight, the bookkeeping; then the close of
// the night with the shift of the schedule. Each night starts from the same
// new world.
void BM_SimulatedNight(benchmark::State& state) {
  const World fresh = bench::newWorld(7);
  Random rng(11);
  World w;
  const BoutFight fight = [&w, &rng](Boxer& red, Boxer& blue, const BoutSnapshot& s) {
    BoutOptions o;
    o.redFirstName = s.redFirstName, o.redSurname = s.redSurname;
    o.blueFirstName = s.blueFirstName, o.blueSurname = s.blueSurname;
    o.day = w.day, o.month = w.month, o.year = w.year;
    return simulateBout(red, blue, rng, o);
  };
  for (auto _ : state) {
    w = fresh;
    News news;
    benchmark::DoNotOptimize(runNight(w, fight, news));
    benchmark::DoNotOptimize(news);
    benchmark::DoNotOptimize(w.worldEvent[5]);
  }
}
BENCHMARK(BM_SimulatedNight)->Unit(benchmark::kMicrosecond);

}  // namespace
