#pragma once
#include "model/boxer.h"

namespace gm {

// The morale scale: 0 "Very Unhappy" to 6 "Very Happy".
constexpr int lowestMorale = 0;
constexpr int highestMorale = 6;

// EmotionOverall: the rounded mean of the other three morale fields.
int overallMorale(const Boxer& b);

// Brings a morale field (EmotionRecord, EmotionStable or EmotionTraining) back
// onto the scale after a change; where several steps come together, the clamp
// is taken once, on their sum. EmotionOverall is never clamped: it is derived.
void clampMorale(Boxer& b, int Boxer::*field);

}  // namespace gm
