/*
 * Averages a boxer's attributes into one rating.
 */
#include "rules/rating.h"

#include "engine/numbers.h"

namespace gm {

int ratingFromAttributes(const Boxer& b) {
  const int sum = b.Recovery + b.Strength + b.Stamina + b.Chin + b.Toughness + b.Intelligence + b.Accuracy +
                  b.Defence + b.Determination + b.Awareness + b.Dodging + b.HandSpeed + b.Footwork + b.Cuts;
  // Dividing by 14.0 keeps the fraction: a sum of 147 gives 10.5 and so 11.
  return static_cast<int>(roundHalfUp(sum / 14.0));
}

}  // namespace gm
