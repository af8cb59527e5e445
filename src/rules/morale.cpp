/*
 * Averages three morale fields into one value and clamps a single field chosen by member pointer.
 */
#include "rules/morale.h"

#include <algorithm>

#include "engine/numbers.h"

namespace gm {

int overallMorale(const Boxer& b) {
  // Dividing by 3.0 keeps the fraction for rounding: 4, 4 and 3 give 3.67, so 4.
  return static_cast<int>(roundHalfUp((b.EmotionRecord + b.EmotionStable + b.EmotionTraining) / 3.0));
}

void clampMorale(Boxer& b, int Boxer::*field) { b.*field = std::clamp(b.*field, lowestMorale, highestMorale); }

}  // namespace gm
