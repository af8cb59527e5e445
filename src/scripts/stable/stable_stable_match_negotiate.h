#pragma once
#include "scripts/stable/match_negotiation.h"

namespace gm {

// A bout between two of the player's own boxers: the player splits the purse
// as he likes, and the assistant checks only that the opponent can be fit.
class StableStableMatchNegotiateScene : public MatchNegotiationScene {
 public:
  explicit StableStableMatchNegotiateScene(Game& game) : MatchNegotiationScene(game, PlayerBout::OwnBoxers) {}
};

}  // namespace gm
