#include "rules/morale.h"

#include "rules/numbers.h"

namespace gm {

int overallMorale(const Boxer& b) {
  return static_cast<int>(roundHalfUp((b.EmotionRecord + b.EmotionStable + b.EmotionTraining) / 3.0));
}

}  // namespace gm
