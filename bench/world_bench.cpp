/*
 * Times generating a world, saving it to a slot, loading it back and reading the slot labels. Each
 * benchmark that touches files owns a BenchStore, and the two that read write their saves before
 * the timed loop, so only the reading counts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/store.h"
#include "model/handover.h"
#include "model/save_table.h"
#include "saves/saves.h"
#include "rules/world_gen.h"
#include "new_world.h"

namespace {

using namespace gm;

using bench::newWorld;

void BM_GenerateWorldWithFirstCard(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    // Another seed each time, so the figure does not hang on one particular world.
    World w = newWorld(seed++);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_GenerateWorldWithFirstCard);

// dir must stay above store, which is built from it. The destructor passes an error_code so that a
// failed removal is ignored instead of throwing.
struct BenchStore {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glovemont_bench_" + std::to_string(::getpid()));
  JsonStore store{dir};
  ~BenchStore() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_SaveGame(benchmark::State& state) {
  BenchStore s;
  const World w = newWorld(7);
  ManualClock clock;
  for (auto _ : state) {
    if (!saveGameToSlot(w, clock, s.store, 1)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveGame);

void BM_LoadGame(benchmark::State& state) {
  BenchStore s;
  const World w = newWorld(7);
  ManualClock clock;
  saveGameToSlot(w, clock, s.store, 1);
  World loaded;
  for (auto _ : state) {
    if (!restoreGame(loaded, s.store, 1)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadGame);

void BM_ReadSlotLabels(benchmark::State& state) {
  BenchStore s;
  const World w = newWorld(7);
  ManualClock clock;
  saveGameToSlot(w, clock, s.store, 1);
  // Labels are asked for slots 1 to 3, though only slot 1 is filled by number here.
  autoSaveGame(w, clock, s.store);
  for (auto _ : state) benchmark::DoNotOptimize(readSlotLabels(s.store, {1, 2, 3}));
}
BENCHMARK(BM_ReadSlotLabels);

}  // namespace
