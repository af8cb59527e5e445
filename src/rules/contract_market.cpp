/*
 * Runs the contract market: computer managers sign free agents, and contracts that have ended or
 * can't go on are closed. settleContract chooses between closing and releasing, and both write
 * their news and then leave the boxer with free-agent values. Signing and release also move
 * boxersOnContract, which caps further signings.
 */
#include "rules/contract_market.h"

#include <string>

#include "rules/boxer_text.h"
#include "rules/contracts.h"

namespace gm {

namespace {

// From the bottom of the ranking up: a manager must beat each figure.
struct Band {
  int fromRank, winPercent, highestRank, fights;
};
// Ordered by falling fromRank, because the first band reached decides and no later one is tried.
// Ranking 50 falls to the band from 36, so the manager needs at least 61 percent wins, a highest
// rank of 44 or better and 21 fights.
constexpr Band computerBands[] = {
    {91, 25, 100, 3}, {71, 40, 91, 6},  {51, 60, 60, 15}, {36, 60, 45, 20},
    {16, 65, 30, 20}, {6, 70, 15, 25},  {1, 80, 5, 30},
};

std::string freeAgentNews(const Boxer& b) {
  return boxerFullName(b) + ", currently ranked at No." + std::to_string(b.Ranking) +
         ", has taken part in his final contracted fight with his current manager. He will continue to fight as a "
         "free agent until he finds another suitable manager to sign him.";
}

}  // namespace

bool meetsManagerReputation(int ranking, const ComputerManager& m) {
  if (ranking < 1 || ranking > totalBoxers) return false;
  for (const Band& band : computerBands) {
    if (ranking >= band.fromRank)
      return m.totalFights > band.fights && m.winPercent > band.winPercent && m.highestRank < band.highestRank;
  }
  return false;
}

bool signFreeAgent(World& w, Random& rng, Boxer& b, bool newRookie, News& news) {
  const bool candidate = b.ContractExpired == 1 && b.ContractExpiring == 0 && !newRookie &&
                         b.NextFightOpponent == noBoxer && w.boxersOnContract < computerContractLimit &&
                         b.Ranking < rookieZoneFirst && b.Age <= oldestSigning &&
                         // The player's boxers are never free agents while in his stable; should a
                         // damaged save hold one, he stays the player's.
                         b.PlayerStable != 1;
  // Leaving before the draws means a boxer who can't be signed uses up no random numbers.
  if (!candidate) return false;
  ComputerManager m;
  m.winPercent = rng.range(0, 100);
  m.highestRank = rng.range(1, 100);
  m.totalFights = rng.range(1, 100);
  if (!meetsManagerReputation(b.Ranking, m)) return false;

  news.push_back(boxerFullName(b) + ", currently ranked at No." + std::to_string(b.Ranking) +
                 " in the World, has just signed a contract with a new manager. It will be interesting to see where "
                 "this takes his career.");
  startContract(b, standardContractTerms(b.Age, b.Ranking));
  // Also wipes the mark of a former stable boxer.
  b.PlayerStable = 0;
  b.HappyWithPlayer = 1;
  ++w.boxersOnContract;
  return true;
}

void closeExpiredContract(World& w, Boxer& b, News& news) {
  if (b.PlayerStable == 1) {
    const std::string start =
        boxerFullName(b) + " has taken part in his final contracted fight with you as manager. ";
    // This judgement of the player is read here; evaluateContractEnd has to have set it before.
    news.push_back(b.HappyWithPlayer != 1
                       ? start + "He's unhappy with the way you managed him and said that he no longer wants to be "
                                 "part of our stable."
                       : start + "He said he might be interested in signing a new contract with us though, if you "
                                 "approach him soon enough.");
    // Any value but 1 puts him outside the stable for the tests here, while 333 still tells him
    // from a boxer with 0.
    b.PlayerStable = 333;
    Player& p = w.player;
    if (p.stableFighters > 0) --p.stableFighters;
    for (int place = 1; place <= stableSize; ++place) {
      // Places hold licence numbers, and the search stops at the first match.
      if (p.stableFighter[place] == b.LicenseNo) {
        p.stableFighter[place] = noBoxer;
        break;
      }
    }
  } else {
    news.push_back(freeAgentNews(b));
  }
  clearContract(b);  // ContractExpired already 1: a free agent
}

// Calling it twice does no harm: after either branch ContractExpired is 1 and ContractExpiring 0,
// so neither condition holds again.
void settleContract(World& w, Boxer& b, News& news) {
  if (b.ContractExpired == 1 && b.ContractExpiring == 1) {
    closeExpiredContract(w, b, news);
  } else if (b.Ranking >= rookieZoneFirst && b.PlayerStable != 1 && b.ContractExpired != 1) {
    // His booked bout stays on its card; he fights it as a free agent.
    news.push_back(freeAgentNews(b));
    clearContract(b);
    // He was counted until now, being under contract and not the player's.
    --w.boxersOnContract;
  }
}

}  // namespace gm
