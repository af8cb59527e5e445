#pragma once
#include <string>

#include "model/handover.h"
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

// The event slot whose date tonight's screens show: eventIndex, or the first
// event when it names none.
int tonightsEvent(const Handover& h);

}  // namespace gm
