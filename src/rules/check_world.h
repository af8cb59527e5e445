#pragma once
#include <string>
#include <vector>

#include "model/world.h"

namespace gm {

enum class WorldRules {
  // Everything a world keeps at the end of every day of play.
  play,
  // What a world must hold before it is played at all: the rules whose breach
  // would let a booking overwrite a bout, a boxer stand in two bouts (a
  // boxer in a bout slot not marked booked among them) or two stable places,
  // or the calendar walk off its dates; and the values play
  // never writes (a date no calendar has or half a date, a result beyond the
  // manager's fights, an age record past an age). A save may break the
  // others and still load: the title screen's repair re-derives MatchBooked
  // and recounts the stable, and play brings the rest back.
  loaded,
};

// The rules of the world that are broken, one clear text each ("boxer[7]
// stands in bout slot 3 but his MatchBooked is 0"); empty for a sound world.
std::vector<std::string> checkWorld(const World& w, WorldRules rules = WorldRules::play);

}  // namespace gm
