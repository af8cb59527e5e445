#pragma once
#include "engine/display.h"
#include "model/boxer.h"

namespace gm {

// The top of a screen that presents one boxer: the title line (ranking and
// name, white, centred), the born line under it (yellow) and the title belt at
// the top left, shown for the champion only. The title line never carries the
// champion mark: the belt marks him.
struct BoxerHeader {
  Group* group = nullptr;
  Text* title = nullptr;
  Text* born = nullptr;
  Image* belt = nullptr;

  // Shows this boxer's values; call again when the screen changes boxer.
  void fill(const Boxer& b);
};

// Built into the strip `area` (the full width at the top of the screen); about
// 90 units tall. The first form builds it empty, to be filled later.
BoxerHeader addBoxerHeader(Group& parent, const Rect& area);
BoxerHeader addBoxerHeader(Group& parent, const Rect& area, const Boxer& b);

}  // namespace gm
