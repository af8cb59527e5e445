/*
 * Shows a rookie's card with an offer and a way back. create() decides whether an offer is
 * possible, and willShow() sends button 1 to the contract and the other to the choice.
 */
#include "scripts/ranking/stable_choice_stats.h"

#include "rules/ranked_boxer.h"
#include "scripts/ranking/stats_card.h"

namespace gm {

void StableChoiceStatsScene::create() {
  const Boxer& b = boxerAtRanking(game.world, game.handover.statsIndex, "statsIndex");
  const Rect v = engine().visibleRect();
  addStatsCard(view(), v, b);
  // 120 apart: 115 wide with a gap of 5.
  buttons_ = addBottomRow(view(), v, std::vector<std::string>{"Offer\nContract", "Back"}, 22, 105, 5);
  const bool canOffer = !isStableFull(game.world.player) && b.PlayerStable != 1;
  if (!canOffer) {
    Button& offer = buttons_[0];
    Button& back = buttons_[1];
    // The offer is hidden, not removed, so Back keeps its index 2 while it moves to the centre.
    offer.setVisible(false);
    const float centre = v.x + v.w / 2;
    back.image->x = centre;
    back.label->x = centre;
  }
}

void StableChoiceStatsScene::willShow() {
  onButtons(*this, buttons_, [this](int index) { go(index == 1 ? scene::offerContract : scene::stableChoice); });
}

}  // namespace gm
