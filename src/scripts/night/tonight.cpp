/*
 * Resolves the bout and event numbers of the night against the world, giving a reason or a
 * fallback when a number is out of range.
 */
#include "scripts/night/tonight.h"

#include "fight/bout.h"

namespace gm {

TonightsBout tonightsBout(const World& w, int matchRunning) {
  TonightsBout b;
  // Checked before the number is used as a slot index.
  if (matchRunning < 1 || matchRunning > boutsPerEvent) {
    b.fault = "bout " + std::to_string(matchRunning) + " is not a bout of tonight's card";
    return b;
  }
  b.fault = boutSlotFault(w, matchRunning);
  if (!b.ok()) return b;
  b.red = &w.boxer[w.redFighter[matchRunning]];
  b.blue = &w.boxer[w.blueFighter[matchRunning]];
  return b;
}

int tonightsEvent(const Handover& h) { return h.eventIndex >= 1 && h.eventIndex <= totalEvents ? h.eventIndex : 1; }

}  // namespace gm
