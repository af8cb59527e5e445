#pragma once
#include "model/bout.h"
#include "model/world.h"

namespace gm {

// The player's career totals as a manager, and the best ranking any of his
// boxers has held (after a win, the ranking after the move). A bout between
// two of his own boxers counts as a draw.
void updateManagerTotals(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot);

}  // namespace gm
