#pragma once
#include "model/world.h"

namespace gm::testing {

// Every licence at the ranking of his own number, fit, nobody booked, the
// first two events dated.
inline World plainWorld() {
  World w;
  for (int l = 1; l <= totalBoxers; ++l) {
    w.boxer[l].LicenseNo = l;
    w.boxer[l].Ranking = l;
    w.rankingSlot[l] = l;
  }
  w.worldEvent[1] = {2015, 4, 18};
  w.worldEvent[2] = {2015, 4, 25};
  return w;
}

}  // namespace gm::testing
