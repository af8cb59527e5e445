#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "model/world.h"
#include "rules/booking.h"
#include "rules/day.h"
#include "new_world.h"

namespace {

using namespace gm;

// A new world whose schedule is as full as play makes it before a Monday:
// tonight's card booked, the player's three boxers each booked into one of the
// later events beside computer bouts that fill those events to the brim, and
// event slot 2 empty, waiting for its Monday.
World fullSchedule(bool freeStableBoxer) {
  World w = bench::newWorld(7);
  Random rng(11);
  int stable = 0;
  for (int r = 95; r <= 97; ++r) {
    const int l = w.rankingSlot[r];
    w.boxer[l].PlayerStable = 1;
    w.player.stableFighter[++stable] = l;
  }
  w.player.stableFighters = stable;
  const BookingRules rules = BookingRules::firstCard();
  for (int e = 3; e <= totalEvents; ++e) {
    const int own = w.player.stableFighter[e - 2];
    if (!freeStableBoxer || e != 3) {
      int r = 80;
      while (w.boxer[w.rankingSlot[r]].MatchBooked == 1) ++r;
      writeBout(w, e, firstBoutSlot(e), own, w.rankingSlot[r], 40, {});
    }
    for (int b = nextFreeBoutSlot(w, e); b <= lastBoutSlot(e); ++b) bookComputerBout(w, rng, e, b, rules);
  }
  w.dayText = "Monday";
  return w;
}

// Every offer the booking makes is rejected, as auto-play does.
void runMonday(World& w, Random& rng) {
  DayOfWork day;
  News news;
  bookMondayAnswering(w, rng, day, news, {});
  benchmark::DoNotOptimize(day.monday());
}

void BM_MondayBookingFullSchedule(benchmark::State& state) {
  const World base = fullSchedule(state.range(0) != 0);
  Random rng(3);
  long bouts = 0;
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    w = base;
    state.ResumeTiming();
    runMonday(w, rng);
    bouts += w.matchesBooked[2];
  }
  state.counters["bouts"] = benchmark::Counter(static_cast<double>(bouts), benchmark::Counter::kAvgIterations);
}
// 0: every stable boxer booked (no offers); 1: one free stable boxer, whose offers are all rejected.
BENCHMARK(BM_MondayBookingFullSchedule)->Arg(0)->Arg(1);

// The worst a Monday can meet: nobody fit, every slot judged without a pair.
void BM_MondayBookingNobodyFit(benchmark::State& state) {
  World base = fullSchedule(false);
  for (Boxer& b : base.boxer) b.Energy = 10;
  Random rng(3);
  World w;
  for (auto _ : state) {
    state.PauseTiming();
    w = base;
    state.ResumeTiming();
    runMonday(w, rng);
  }
}
BENCHMARK(BM_MondayBookingNobodyFit);

}  // namespace
