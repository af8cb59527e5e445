/*
 * Times a whole auto-played game year, and saving and loading a world taken from an old save. Both
 * kinds work in temporary directories that are deleted afterwards. The save and load benchmarks
 * share LateGame, which holds the world, the clock and the store they run on.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/soak.h"
#include "engine/clock.h"
#include "engine/store.h"
#include "model/save_table.h"
#include "saves/saves.h"

namespace {

using namespace gm;
namespace fs = std::filesystem;

// The process id keeps two runs at the same time apart, and `what` keeps the benchmarks of one run
// apart.
fs::path scratch(const char* what) {
  return fs::temp_directory_path() / ("glovemont_bench_" + std::string(what) + "_" + std::to_string(::getpid()));
}

// A whole game year played by the auto-play through the scenes on virtual
// time, as the soak plays it but without its daily checks.
void BM_GameYearThroughTheScenes(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    SoakOptions o;
    // The three iterations play seeds 1, 2 and 3, so the time is an average over different years.
    o.seed = seed++;
    o.years = 1;
    o.checkEveryDay = false;
    o.dataDir = scratch("year");
    const SoakReport r = runSoak(o);
    // Reporting an error does not leave the iteration, so the directory is still removed below.
    if (!r.faults.empty()) state.SkipWithError(r.faults.front().c_str());
    // Assigned, not added: the counter shows the nights of the last year played.
    state.counters["nights"] = r.nights;
    std::error_code ec;
    fs::remove_all(o.dataDir, ec);
  }
}
BENCHMARK(BM_GameYearThroughTheScenes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The latest of the fuzzers' real saves: a world many game years old.
World lateGameWorld() {
  World latest;
  for (auto& e : fs::directory_iterator(fs::path(GLOVEMONT_SOURCE_DIR) / "fuzz" / "saves")) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::optional<World> w = worldFromSave(nlohmann::json::parse(ss.str()));
    // The tuples compare year first, then month, then day, so 1.1.2016 beats 31.12.2015. A refused
    // save is skipped, and on equal dates the one met first stays.
    if (w && std::tie(w->year, w->month, w->day) > std::tie(latest.year, latest.month, latest.day)) latest = *w;
  }
  return latest;
}

// Members are initialised in the order declared, so dir must stay above store, which is built from
// it.
struct LateGame {
  fs::path dir = scratch("late");
  JsonStore store{dir};
  ManualClock clock;
  World world = lateGameWorld();
  ~LateGame() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_SaveLateGame(benchmark::State& state) {
  LateGame g;
  for (auto _ : state)
    if (!autoSaveGame(g.world, g.clock, g.store)) state.SkipWithError("save failed");
  state.SetLabel("game date " + std::to_string(g.world.year));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_LoadLateGame(benchmark::State& state) {
  LateGame g;
  // Saved once before the loop, so that only the restoring is timed.
  autoSaveGame(g.world, g.clock, g.store);
  World loaded;
  for (auto _ : state) {
    if (!restoreGame(loaded, g.store, autoSaveSlot)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded);
  }
  state.SetLabel("game date " + std::to_string(g.world.year));
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
