#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/random.h"
#include "model/world.h"
#include "rules/booking.h"
#include "rules/contracts.h"
#include "rules/day.h"
#include "rules/negotiation.h"
#include "rules/night.h"
#include "rules/schedule.h"
#include "new_world.h"

namespace {

using namespace gm;

// A new world with every bout slot of the five events filled by the computer,
// three of the player's boxers on automatic training, on a Tuesday.
World fullSchedule() {
  World w = bench::newWorld(9);
  Random rng(13);
  for (int r = 95; r <= 97; ++r) {
    const Boxer& b = w.boxer[w.rankingSlot[r]];
    signContract(w, b.LicenseNo, offerFor(standardContractTerms(b.Age, r)));
  }
  for (int e = 2; e <= totalEvents; ++e)
    for (int b = firstBoutSlot(e); b <= lastBoutSlot(e); ++b) bookComputerBout(w, rng, e, b, BookingRules::firstCard());
  w.dayText = "Tuesday";
  return w;
}

// The same day played again and again from `base`, with its news lines counted.
void playDays(benchmark::State& state, const World& base, uint64_t seed) {
  Random rng(seed);
  World w;
  long items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w = base;
    News news;
    state.ResumeTiming();
    playDay(w, rng, news, {});
    benchmark::DoNotOptimize(news.data());
    items += static_cast<long>(news.size());
  }
  state.counters["news"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kAvgIterations);
}

// The whole day's work of a weekday: the date step, the recount and the pass
// over the 100 boxers.
void BM_DayOfWorkFullSchedule(benchmark::State& state) { playDays(state, fullSchedule(), 21); }
BENCHMARK(BM_DayOfWorkFullSchedule)->Unit(benchmark::kMicrosecond);

// A Saturday whose card has an empty corner: the event is called off, its
// boxers freed, the queue shifted, then the rest of the day.
void BM_DayThatCancelsAndShifts(benchmark::State& state) {
  World base = fullSchedule();
  base.year = base.worldEvent[1].Year, base.month = base.worldEvent[1].Month, base.day = base.worldEvent[1].Day;
  base.dayText = "Saturday";
  clearNextFight(base.boxer[base.blueFighter[5]]);
  base.blueFighter[5] = noBoxer;
  playDays(state, base, 23);
}
BENCHMARK(BM_DayThatCancelsAndShifts)->Unit(benchmark::kMicrosecond);

// The close of a night alone: the shift of the schedule after the fifth bout.
void BM_ShiftEventQueue(benchmark::State& state) {
  World w = fullSchedule();
  for (auto _ : state) {
    closeNight(w);
    benchmark::DoNotOptimize(w.worldEvent);
  }
}
BENCHMARK(BM_ShiftEventQueue);

}  // namespace
