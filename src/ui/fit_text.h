#pragma once
#include "engine/display.h"

namespace gm {

// Shrinks a one-line text so that it is at most maxWidth wide (never enlarges
// it), so that a long name never runs into its neighbour.
inline void fitWidth(Text& t, float maxWidth) {
  t.scale = 1;
  const float w = t.width();
  if (maxWidth > 0 && w > maxWidth) t.scale = maxWidth / w;
}

}  // namespace gm
