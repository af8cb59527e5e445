/*
 * Shows the card of one ranked boxer above a row of eleven buttons: ten ranking pages and a way
 * back. The screen the player came from, kept in the handover, decides both the caption of the
 * last button and where it leads.
 */
#include "scripts/ranking/show_stats.h"

#include "rules/ranked_boxer.h"
#include "scripts/ranking/rank_pages.h"
#include "scripts/ranking/stats_card.h"

namespace gm {

namespace {
bool fromStable(const Handover& h) { return h.previousScreen == PreviousScreen::ShowStable; }
}  // namespace

void ShowStatsScene::create() {
  const Boxer& b = boxerAtRanking(game.world, game.handover.statsIndex, "statsIndex");
  const Rect v = engine().visibleRect();
  addStatsCard(view(), v, b);
  std::vector<std::string> labels = rankPageLabels();
  labels.push_back(fromStable(game.handover) ? "Stable" : "Main\nMenu");
  buttons_ = addBottomRow(view(), v, labels, 22, 105, 0);
}

void ShowStatsScene::willShow() {
  onButtons(*this, buttons_, [this](int index) {
    if (index <= rankPages) {
      // Button 3 gives page start 21; the reload scene then builds the ranking from it.
      game.handover.pageStart = pageStartOf(index);
      go(scene::reloadDisplayRankings);
    } else {
      go(fromStable(game.handover) ? scene::showStable : scene::game);
    }
  });
}

}  // namespace gm
