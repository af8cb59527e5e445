#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "model/bout.h"
#include "model/world.h"
#include "rules/bout_history.h"
#include "rules/news.h"
#include "rules/night.h"
#include "new_world.h"

namespace {

using namespace gm;

// The bookkeeping of `nights` nights of the first card's bouts `first`..`last`
// with seeded outcomes, on one world that keeps every consequence: records,
// upsets and contracts ending and renewing as they come.
void bookkeeping(benchmark::State& state, int first, int last) {
  World w = bench::newWorld(7);
  Random rng;
  rng.useFixedSeeds(3);
  const char* types[] = {"KO", "TKO", "Cut", "Pts"};
  News news;
  for (auto _ : state) {
    for (int slot = first; slot <= last; ++slot) {
      BoutResult r;
      r.matchWinner = rng.range(0, 2);
      r.winType = r.matchWinner == 0 ? "Pts" : types[rng.range(0, 3)];
      news.clear();
      settleBout(w, slot, r, boutSnapshot(w, slot), news);
      benchmark::DoNotOptimize(news.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * (last - first + 1));
}

void BM_BookkeepingOfOneBout(benchmark::State& state) { bookkeeping(state, 1, 1); }
BENCHMARK(BM_BookkeepingOfOneBout);

void BM_BookkeepingOfANightOfFive(benchmark::State& state) { bookkeeping(state, 1, boutsPerEvent); }
BENCHMARK(BM_BookkeepingOfANightOfFive);

}  // namespace
