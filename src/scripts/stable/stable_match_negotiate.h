#pragma once
#include "scripts/stable/match_negotiation.h"

namespace gm {

// A bout against another manager's boxer (or a free agent, or a former stable
// boxer): the other manager judges the purse and his boxer's fitness.
class StableMatchNegotiateScene : public MatchNegotiationScene {
 public:
  explicit StableMatchNegotiateScene(Game& game) : MatchNegotiationScene(game, PlayerBout::OtherManager) {}
};

}  // namespace gm
