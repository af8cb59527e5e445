#pragma once
#include "model/bout.h"
#include "model/world.h"

namespace gm {

// Writes the bout as entry 1 of both histories, winner first (red first in a
// draw), the older entries moving down one place. A bout on points is timed
// at the final bell, 10 at 3:00, in the result too.
void pushBoutHistory(Boxer& red, Boxer& blue, BoutResult& result, int day, int month, int year);

// The bout as the boxer in corner `corner` (1 red, 2 blue) saw it.
enum class BoutOutcome { Win, Loss, Draw };
BoutOutcome outcomeFor(int corner, const BoutResult& result);

// Either boxer is the world champion right now.
bool isWorldTitleFight(const Boxer& red, const Boxer& blue);

// The two boxers of bout slot `slot` as they stand now, taken before the bout.
BoutSnapshot boutSnapshot(const World& w, int slot);

}  // namespace gm
