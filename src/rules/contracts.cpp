/*
 * Works out, starts and clears a boxer's contract values. Starting and clearing touch only the
 * boxer's contract fields, so callers set PlayerStable and the count of contracts themselves.
 */
#include "rules/contracts.h"

namespace gm {

ContractTerms standardContractTerms(int age, int ranking) {
  ContractTerms t;
  if (age <= 21) t.PromiseFights = 4;
  else if (age <= 25) t.PromiseFights = 3;
  else if (age <= 30) t.PromiseFights = 4;
  else if (age <= 36) t.PromiseFights = 5;
  else t.PromiseFights = 3;

  struct Band {
    int upTo, purse, rankOffset;  // rankOffset < 0: promise that ranking outright
    bool title;
  };
  // Ascending upTo, first match wins. Ranking 12 takes the band up to 15: 40 percent, ranking 12 -
  // 10 = 2 and a title shot.
  static constexpr Band bands[] = {
      {1, 60, -1, true},   {2, 50, -1, true},   {5, 50, -2, true},   {10, 45, 5, true},
      {15, 40, 10, true},  {20, 40, 10, false}, {40, 35, 20, false}, {60, 30, 20, false},
      {80, 25, 15, false}, {100, 20, 10, false},
  };
  for (const Band& band : bands) {
    // The last band also takes any ranking above 100, so the promises are always filled in.
    if (ranking <= band.upTo || band.upTo == 100) {
      t.PromisePurse = band.purse;
      t.PromiseRank = band.rankOffset < 0 ? -band.rankOffset : ranking - band.rankOffset;
      t.PromiseTitleShot = band.title ? "World" : "None";
      break;
    }
  }
  return t;
}

void startContract(Boxer& b, const ContractTerms& terms) {
  b.PromiseFights = terms.PromiseFights;
  b.PromisePurse = terms.PromisePurse;
  b.PromiseRank = terms.PromiseRank;
  b.PromiseTitleShot = terms.PromiseTitleShot;
  b.ContractExpired = 0;
  b.ContractExpiring = 0;
  b.FightsBooked = 0;
  b.ContractFights = 0;
  b.ContractTitle = "None";
  b.ContractPurse = 0;
  // No ranking has been reached under this contract yet.
  b.HighestRank = noBoxer;
}

double averagePurse(const Boxer& b) {
  // The cast keeps the fraction: 95 over 2 bouts gives 47.5.
  return b.ContractFights > 0 ? static_cast<double>(b.ContractPurse) / b.ContractFights : 0;
}

void clearContract(Boxer& b) {
  b.ContractExpired = 1;
  b.ContractExpiring = 0;
  b.FightsBooked = 0;
  b.PromiseFights = noBoxer;
  b.PromiseTitleShot = "None";
  b.PromisePurse = 0;
  b.PromiseRank = noBoxer;
  b.ContractFights = 0;
  b.ContractTitle = "None";
  b.ContractPurse = 0;
  b.HighestRank = noBoxer;
}

}  // namespace gm
