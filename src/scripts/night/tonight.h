#pragma once
#include <string>

#include "model/world.h"

namespace gm {

// The two boxers of bout `matchRunning` of tonight's card, or none (with the
// reason) when that bout cannot be fought: not a bout of tonight's card, an
// empty corner, one boxer in both corners.
struct TonightsBout {
  const Boxer* red = nullptr;
  const Boxer* blue = nullptr;
  std::string fault;
  bool ok() const { return fault.empty(); }
};
TonightsBout tonightsBout(const World& w, int matchRunning);

}  // namespace gm
