#pragma once
#include <string>

#include "engine/display.h"

namespace gm {

// A full-screen layer added to `parent`, above what it already holds, that
// takes every touch while it shows: first a rectangle over the visible area
// that swallows touches (a veil of the given alpha; 0 leaves it unseen),
// then, when named, a background image centred on the canvas that takes
// touches too. The rectangle stands behind the image, so nothing below is
// reached even when the image is missing. What the caller adds comes above.
Group& addModalLayer(Group& parent, const Rect& visible, float alpha, const std::string& background = "");

}  // namespace gm
