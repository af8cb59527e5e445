#pragma once
#include "scripts/game/game.h"
#include "rules/contracts.h"
#include "rules/world_gen.h"
#include "stable.h"

namespace gm::testing {

// A game in progress, as every registered scene may be shown in it: a world,
// two boxers of the player's (licences 96 and 99), the first card booked.
inline void setGameInProgress(Game& g) {
  World& w = g.world;
  generateWorld(w, g.random, g.clock);
  for (int licence : {96, 99}) signToStable(w, licence, standardContractTerms(w.boxer[licence].Age, 96));
  calculateInitialCards(w, g.random);
  g.handover.eventIndex = 1;
}

}  // namespace gm::testing
