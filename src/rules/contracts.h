#pragma once
#include <string>

#include "model/boxer.h"

namespace gm {

// Rankings 95 to 100: where the new game's rookies stand; computer managers
// sign nobody there and release their boxers who drop into it.
constexpr int rookieZoneFirst = 95;
inline bool inRookieZone(int ranking) { return ranking >= rookieZoneFirst && ranking <= totalBoxers; }

// Computer managers' contracts handed out at generation: licence numbers 1 to 85.
constexpr int contractsAtGeneration = totalBoxers - 15;

struct ContractTerms {
  int PromiseFights = noBoxer;
  int PromisePurse = 0;
  int PromiseRank = noBoxer;
  std::string PromiseTitleShot = "None";

  bool operator==(const ContractTerms&) const = default;
};

// The four promises of a computer manager's contract, by age and ranking.
ContractTerms standardContractTerms(int age, int ranking);

// Writes the promises and starts the counters: the contract is running.
void startContract(Boxer& b, const ContractTerms& terms);

// The share the running contract has paid on average over its bouts so far;
// 0 before its first bout.
double averagePurse(const Boxer& b);

// A free agent with no bout booked: the one a manager may offer a contract.
inline bool offeredContract(const Boxer& b) { return b.ContractExpired == 1 && b.MatchBooked != 1; }

// The free-agent contract values; the booked bout is left alone.
void clearContract(Boxer& b);

}  // namespace gm
