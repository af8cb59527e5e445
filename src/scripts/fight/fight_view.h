#pragma once
#include <string>

#include "engine/geometry.h"

namespace gm {

// The four values of the player's corner panel.
enum class CornerValue { Energy, Bruising, Cuts, KO };

// The condition word, a blank and the value to two decimals in brackets:
// "Fairly Energetic (72.35)".
std::string cornerValueText(CornerValue kind, double value);

// Red for a bad value, orange for the middle band, green for a good one.
Color cornerValueColour(CornerValue kind, double value);

// "Speed\n(0.5 secs)", the value without trailing zeros.
std::string speedLabel(double secondsPerLine);

}  // namespace gm
