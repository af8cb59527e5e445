#pragma once
#include <cstdint>

#include "engine/clock.h"
#include "engine/random.h"
#include "model/handover.h"
#include "model/world.h"
#include "rules/contracts.h"
#include "rules/world_gen.h"
#include "stable.h"

namespace gm::testing {

// What a new game's set-up and first stable choice leave, run directly: a
// generated world, the given rookies signed to the player, the first card.
struct NewGame {
  World world;
  Random rng;
  ManualClock clock;
  Handover handover;

  explicit NewGame(uint64_t seed) {
    rng.useFixedSeeds(seed);
    generateWorld(world, rng, clock);
  }

  void sign(int licence) { signToStable(world, licence); }

  int firstCard() {
    const FirstCard card = calculateInitialCards(world, rng);
    handover.eventIndex = card.eventIndex;
    return card.booked;
  }
};

}  // namespace gm::testing
