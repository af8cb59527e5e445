#pragma once
#include <string>

#include "engine/display.h"

namespace gm {

struct World;

// "Sunday 12.4.2015": the day's name, then day, month and year joined by points.
std::string dateLineText(const World& w);

// The date line at the top right of a screen: white, size 20, centred in a box 250 wide.
Text& addDateLine(Group& g, const World& w, const Rect& visible);

}  // namespace gm
