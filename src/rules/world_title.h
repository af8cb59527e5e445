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

}  // namespace gm
