/*
 * Gives a downed boxer one second's recovery; Energy + 1 lets him gain even at energy 0.
 */
#include "fight/count.h"

#include "model/boxer.h"

namespace gm {

void countRecovery(Boxer& b) {
  b.KOCondition += b.Determination * b.Recovery * (b.Energy + 1) / 400 * 3;
  if (b.KOCondition > 100) b.KOCondition = 100;
  b.Energy += (b.Energy + 1) * 200 * (b.Recovery * 0.0001);
  if (b.Energy > 100) b.Energy = 100;
}

}  // namespace gm
