#pragma once
#include <string>

#include "model/boxer.h"
#include "model/player.h"

namespace gm {

struct ReputationVerdict {
  bool accepted = false;
  std::string text;
};

// The agent's judgement of the player as a manager for this boxer: a boxer who
// left unhappy refuses, a former stable boxer who left content accepts, and
// anyone else's agent weighs the player's fights, win percentage and best
// ranking against the band of the boxer's ranking (every bound included).
ReputationVerdict meetsManagerReputation(const Boxer& b, const Player& p);

}  // namespace gm
