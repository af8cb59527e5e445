#pragma once
#include "engine/clock.h"
#include "engine/random.h"
#include "fight/bout.h"
#include "model/world.h"
#include "rules/night.h"

namespace gm::testing {

// A bout fought as the fight scene fights an unseen one: the generator
// reseeded, then the bout frame by frame to its end, on the date of `w`.
inline BoutFight unseenFight(Random& rng, const Clock& clock, const World& w) {
  return [&rng, &clock, &w](Boxer& red, Boxer& blue, const BoutSnapshot& s) {
    rng.reseed(clock);
    BoutOptions o;
    o.commentarySpeed = w.commentarySpeed;
    o.redFirstName = s.redFirstName, o.redSurname = s.redSurname;
    o.blueFirstName = s.blueFirstName, o.blueSurname = s.blueSurname;
    o.day = w.day, o.month = w.month, o.year = w.year;
    return simulateBout(red, blue, rng, o);
  };
}

}  // namespace gm::testing
