#pragma once
#include "model/bout.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// A bout of bout slot `slot` in which either boxer is still ranked 1, as
// before the ranking move: the title notes in both newest history entries,
// the title news, the manager's title counters when one side is his, and
// after a draw the challenger's ContractTitle from his promise.
void updateWorldTitle(World& w, int slot, const BoutResult& result, News& news);

// The player's career totals as a manager, and the best ranking any of his
// boxers has held (after a win, the ranking after the move). A bout between
// two of his own boxers counts as a draw.
void updateManagerTotals(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot);

}  // namespace gm
