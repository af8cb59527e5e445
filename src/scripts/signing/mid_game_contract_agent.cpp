#include "scripts/signing/mid_game_contract_agent.h"

#include "rules/ranked_boxer.h"

namespace gm {

std::string MidGameContractAgentScene::message() {
  // Taken when the screen is built, anew on every visit.
  verdict_ = meetsManagerReputation(boxerAtRanking(game.world, game.handover.statsIndex, "statsIndex"),
                                    game.world.player);
  return verdict_.text;
}

void MidGameContractAgentScene::onTap() {
  go(verdict_.accepted ? scene::midGameOfferContract : scene::showStats);
}

}  // namespace gm
