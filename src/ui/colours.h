/*
 * Colours for text shared by the screens, each channel running from 0 to 1, so orange has half
 * green.
 */
#pragma once
#include "engine/geometry.h"

namespace gm {

constexpr Color textColourBlack{0, 0, 0};
constexpr Color textColourBlue{0, 0, 1};
constexpr Color textColourRed{1, 0, 0};
constexpr Color textColourGreen{0, 1, 0};
constexpr Color textColourYellow{1, 1, 0};
constexpr Color textColourOrange{1, 0.5f, 0};
constexpr Color textColourWhite{1, 1, 1};

}  // namespace gm
