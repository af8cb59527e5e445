#pragma once
#include "model/boxer.h"

namespace gm {

// EmotionOverall: the rounded mean of the other three morale fields.
int overallMorale(const Boxer& b);

}  // namespace gm
