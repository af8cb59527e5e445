#pragma once
#include "engine/random.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// Computer managers sign free agents only while fewer boxers than this are
// under their contracts.
constexpr int computerContractLimit = 85;
// Computer managers sign nobody older.
constexpr int oldestSigning = 40;

// A computer manager's record, drawn at random for each signing attempt.
struct ComputerManager {
  int winPercent = 0;   // 0..100
  int highestRank = 0;  // 1..100
  int totalFights = 0;  // 1..100
};

// The computer managers' form: the boxer's side accepts a manager whose record
// is strictly better than every threshold of the band of his ranking. A
// ranking outside 1..100 accepts nobody.
bool meetsManagerReputation(int ranking, const ComputerManager& m);

// A free agent may be signed by a new computer manager: not a rookie on his
// first day, not booked, while the computer contracts stay below the limit,
// outside the rookie zone and 40 or younger. Returns true when he signed.
bool signFreeAgent(World& w, Random& rng, Boxer& b, bool newRookie, News& news);

// The contract ended with his last bout: it is closed, and a boxer of the
// player's leaves the stable as a former stable boxer, his place emptied.
void closeExpiredContract(World& w, Boxer& b, News& news);

// The last step of a boxer's day: the close of an ended contract, or the
// release of a computer-managed boxer under contract who stands in the rookie zone.
void settleContract(World& w, Boxer& b, News& news);

}  // namespace gm
