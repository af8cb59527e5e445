// A scene that closes the night itself instead of through rules/night.h.
#pragma once
#include "model/world.h"
#include "rules/schedule.h"

namespace gm {
inline void closeTonight(World& w) { shiftEventQueue(w); }
}  // namespace gm
