#pragma once
#include <gtest/gtest.h>

#include "model/world.h"
#include "rules/contracts.h"
#include "rules/negotiation.h"

namespace gm::testing {

// Signs licence l into the first free place of the player's stable on the
// terms t, by the game's own signing, so a test's stable is one the game
// could hold. A refused signing (a full stable, a boxer already the
// player's) fails the test that asked for it.
inline void signToStable(World& w, int licence, const ContractTerms& t = {4, 40, 90, "None"}) {
  if (!signContract(w, licence, offerFor(t))) ADD_FAILURE() << "licence " << licence << " could not be signed to the stable";
}

}  // namespace gm::testing
