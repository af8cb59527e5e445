#pragma once
#include <cstdint>

#include "engine/clock.h"
#include "engine/random.h"
#include "model/world.h"
#include "rules/world_gen.h"

namespace gm::bench {

// A generated world with its first card, from a fixed seed.
inline World newWorld(uint64_t seed) {
  Random rng;
  rng.useFixedSeeds(seed);
  ManualClock clock;
  World w;
  generateWorld(w, rng, clock);
  calculateInitialCards(w, rng);
  return w;
}

}  // namespace gm::bench
