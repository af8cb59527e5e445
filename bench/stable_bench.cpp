#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "app/session.h"
#include "rules/contracts.h"
#include "rules/negotiation.h"
#include "rules/world_gen.h"
#include "scripts/scene_names.h"

namespace {

using namespace gm;

// A headless game with three boxers in the stable and the first card booked.
struct StableGame {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glovemont_stable_bench_" + std::to_string(::getpid()));
  Session s{[this] {
    SessionOptions o;
    o.dataDir = dir;
    o.seed = 7;
    o.nowEpoch = 1700000000;
    return o;
  }()};

  StableGame() {
    World& w = s.game.world;
    generateWorld(w, s.game.random, s.game.clock);
    s.game.handover.eventIndex = calculateInitialCards(w, s.game.random).eventIndex;
    for (int p = 1; p <= 3; ++p) {
      const Boxer& b = w.boxer[w.rankingSlot[20 * p]];
      const ContractTerms t = standardContractTerms(b.Age, b.Ranking);
      signedBoxers += signContract(w, b.LicenseNo, offerFor(t));
    }
  }
  int signedBoxers = 0;
  ~StableGame() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Builds the scene afresh each time (going to it destroys the one before).
void buildScene(benchmark::State& state, SceneName scene, bool byLicence, int opponentPlace = 0) {
  StableGame g;
  if (g.signedBoxers != 3) {
    state.SkipWithError("the stable could not be signed");
    return;
  }
  const World& w = g.s.game.world;
  const int licence = w.player.stableFighter[1];
  g.s.game.handover.statsIndex =
      byLicence ? StatsIndex::licence(licence) : StatsIndex::ranking(w.boxer[licence].Ranking);
  // The opponent: another stable boxer, or the boxer ranked five below.
  g.s.game.handover.bookIndex = opponentPlace ? w.boxer[w.player.stableFighter[opponentPlace]].Ranking
                                              : w.boxer[licence].Ranking + 5;
  for (auto _ : state) {
    if (!g.s.go(scene.name)) state.SkipWithError("scene not registered");
  }
}

void BM_StableScreen(benchmark::State& state) { buildScene(state, scene::showStable, false); }
BENCHMARK(BM_StableScreen)->Unit(benchmark::kMicrosecond);

// Nineteen rows with their re-checks of the bout slots: the largest of them.
void BM_OpponentChoice(benchmark::State& state) { buildScene(state, scene::stableBookMatch, false); }
BENCHMARK(BM_OpponentChoice)->Unit(benchmark::kMicrosecond);

void BM_ContractCard(benchmark::State& state) { buildScene(state, scene::stableShowContract, true); }
BENCHMARK(BM_ContractCard)->Unit(benchmark::kMicrosecond);

void BM_TrainingScreen(benchmark::State& state) { buildScene(state, scene::stableTraining, true); }
BENCHMARK(BM_TrainingScreen)->Unit(benchmark::kMicrosecond);

void BM_StableFullNotice(benchmark::State& state) { buildScene(state, scene::stableFull, false); }
BENCHMARK(BM_StableFullNotice)->Unit(benchmark::kMicrosecond);

// All four layers of the negotiation are built on entry.
void BM_BoutNegotiation(benchmark::State& state) { buildScene(state, scene::stableMatchNegotiate, false); }
BENCHMARK(BM_BoutNegotiation)->Unit(benchmark::kMicrosecond);

void BM_OwnBoutNegotiation(benchmark::State& state) {
  buildScene(state, scene::stableStableMatchNegotiate, false, 2);
}
BENCHMARK(BM_OwnBoutNegotiation)->Unit(benchmark::kMicrosecond);

}  // namespace
