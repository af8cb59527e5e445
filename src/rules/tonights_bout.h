#pragma once
#include <string>

#include "model/world.h"

namespace gm {

// The one check of a bout of tonight's card, shared by the night's order and
// the bout's bookkeeping.

// Why bout `bout` of tonight's card cannot be fought, or "" when it can:
// "bout N is not a bout of tonight's card", "bout slot N has an empty corner
// (red R, blue B)" or "bout slot N holds boxer L in both corners".
std::string tonightsBoutFault(const World& w, int bout);

// The two licences of bout `bout` of tonight's card, or none (noBoxer) with
// the reason when it cannot be fought.
struct TonightsBout {
  int red = noBoxer, blue = noBoxer;
  std::string fault;
  bool ok() const { return fault.empty(); }
};
TonightsBout tonightsBout(const World& w, int bout);

}  // namespace gm
