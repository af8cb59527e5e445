#include <benchmark/benchmark.h>

#include <array>

#include "engine/clock.h"
#include "engine/random.h"
#include "fight/bout.h"
#include "new_world.h"
#include "rules/night.h"

namespace {

using namespace gm;

using bench::newWorld;

// One unseen bout between two boxers of a new world, both fresh each time.
void BM_UnseenBout(benchmark::State& state) {
  const World w = newWorld(7);
  Random rng(11);
  for (auto _ : state) {
    Boxer red = w.boxer[w.redFighter[1]], blue = w.boxer[w.blueFighter[1]];
    benchmark::DoNotOptimize(simulateBout(red, blue, rng));
  }
}
BENCHMARK(BM_UnseenBout);

// The ten boxers of a world's first card as they stand: red then blue of
// bout slots 1 to 5.
std::array<Boxer, 10> firstCardBoxers(const World& w) {
  std::array<Boxer, 10> fresh;
  for (int s = 1; s <= 5; ++s) {
    fresh[2 * (s - 1)] = w.boxer[w.redFighter[s]];
    fresh[2 * (s - 1) + 1] = w.boxer[w.blueFighter[s]];
  }
  return fresh;
}

// The first card of a new world fought unseen, bout slots 1 to 5, on the
// world's date.
void BM_NightOfFiveUnseen(benchmark::State& state) {
  World w = newWorld(7);
  const std::array<Boxer, 10> fresh = firstCardBoxers(w);
  BoutOptions o;
  o.day = w.day, o.month = w.month, o.year = w.year;
  Random rng(11);
  for (auto _ : state) {
    for (int s = 1; s <= 5; ++s) {
      const TonightsBout b = tonightsBout(w, s);
      w.boxer[b.red] = fresh[2 * (s - 1)];
      w.boxer[b.blue] = fresh[2 * (s - 1) + 1];
      benchmark::DoNotOptimize(simulateBout(w.boxer[b.red], w.boxer[b.blue], rng, o));
    }
  }
}
BENCHMARK(BM_NightOfFiveUnseen);

// The target: 100,000 unseen bouts in under 2 s on one core.
void BM_HundredThousandUnseenBouts(benchmark::State& state) {
  const std::array<Boxer, 10> fresh = firstCardBoxers(newWorld(7));
  Random rng(11);
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      const int p = i % 5;
      Boxer red = fresh[2 * p], blue = fresh[2 * p + 1];
      benchmark::DoNotOptimize(simulateBout(red, blue, rng));
    }
  }
}
BENCHMARK(BM_HundredThousandUnseenBouts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
