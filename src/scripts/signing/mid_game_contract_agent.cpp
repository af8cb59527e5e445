#include "scripts/signing/mid_game_contract_agent.h"

namespace gm {

std::string MidGameContractAgentScene::message() {
  // Taken when the screen is built, anew on every visit.
  const World& w = game.world;
  verdict_ = meetsManagerReputation(w.boxer[w.rankingSlot[game.handover.statsIndex]], w.player);
  return verdict_.text;
}

void MidGameContractAgentScene::onTap() {
  go(verdict_.accepted ? "scripts.mid_game_offer_contract" : "scripts.show_stats");
}

}  // namespace gm
