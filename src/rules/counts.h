#pragma once
#include "model/save_table.h"

namespace gm {

// Play adds to a count only up to the bound a save is loaded within, so a
// world the game writes always loads again; no real game comes near it.
inline void countUp(int& count, int by = 1, int bound = countBound) {
  count = count >= bound - by ? bound : count + by;
}

}  // namespace gm
