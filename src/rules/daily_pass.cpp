/*
 * Puts one boxer through his day in a fixed order, licence after licence, on one shared random
 * generator, so another order can change the results.
 */
#include "rules/daily_pass.h"

#include "rules/ageing.h"
#include "rules/contract_market.h"
#include "rules/training.h"

namespace gm {

void dailyBoxerDay(World& w, Random& rng, int licence, News& news) {
  Boxer& b = w.boxer[licence];
  bool newRookie = false;
  celebrateBirthday(w, b, news);
  if (retireAndReplace(w, rng, licence, news)) newRookie = true;
  // b names the licence's slot, so after a replacement these steps work on the newcomer.
  chooseAutoTraining(b);
  trainBoxer(b, news);
  recoverBoxer(b);
  occasionalProgress(b, rng);
  signFreeAgent(w, rng, b, newRookie, news);
  settleContract(w, b, news);
}

void dailyBoxerPass(World& w, Random& rng, News& news) {
  for (int l = 1; l <= totalBoxers; ++l) dailyBoxerDay(w, rng, l, news);
}

}  // namespace gm
