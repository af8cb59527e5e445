#include "rules/contract_end.h"

#include "rules/contracts.h"
#include "rules/morale.h"

namespace gm {

namespace {
int keptOrBroken(bool broken) { return broken ? -1 : 1; }
}  // namespace

void evaluateContractEnd(Boxer& b) {
  // The caller has counted this bout, so ContractFights is at least 1; a
  // stray call with none counts the purse as not paid.
  int change = keptOrBroken(averagePurse(b) < b.PromisePurse);
  change += keptOrBroken(b.HighestRank > b.PromiseRank);
  change += keptOrBroken(b.PromiseTitleShot == "World" && b.ContractTitle == "None");
  // The three judgements are summed before the scale bounds them.
  b.EmotionStable += change;
  clampMorale(b, &Boxer::EmotionStable);
  b.EmotionOverall = overallMorale(b);

  const bool players = b.PlayerStable == 1;
  if (!players && b.EmotionStable > 2 && b.EmotionTraining > 1 && b.Age <= 40) {
    // Still under contract: boxersOnContract stays as it is.
    startContract(b, standardContractTerms(b.Age, b.Ranking));
    b.PlayerStable = 0;
    b.HappyWithPlayer = 1;
    return;
  }
  if (players) b.HappyWithPlayer = b.EmotionStable <= 2 || b.EmotionTraining <= 1 ? 0 : 1;
  b.ContractExpired = 1;
}

}  // namespace gm
