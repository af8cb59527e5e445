#pragma once
#include "engine/display.h"

namespace gm {

enum class Corner { Red, Blue };

// A light nameboard behind a corner's name: the corners' pure red and blue
// need a light ground to read, and the arena art is dark. Add it before the
// name, so that it lies beneath, then fit it to the room the name may take.
Image& addNamePlate(Group& g, Corner corner);

// Stretches the plate so that its light face holds `room` (in the plate's
// parent's units) with a margin of `marginX` at either end and `marginY`
// above and below.
void fitNamePlate(Image& plate, const Rect& room, float marginX, float marginY);

}  // namespace gm
