/*
 * Shows one page of the rankings, with buttons for a boxer's statistics, a contract offer, the
 * other pages and the main menu. create reads the first rank of the page from handover.pageStart
 * and builds one row for each rank. willShow connects the buttons, whose row index is turned back
 * into a rank by adding pageStart. The next screen finds its boxer through handover.statsIndex.
 */
#include "scripts/ranking/display_rankings.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "rules/contracts.h"
#include "rules/ranked_boxer.h"
#include "scripts/ranking/rank_pages.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int rowTextSize = 26;
constexpr float bottomRowHeight = 96;

void addRowText(Group& g, const std::string& text, float x, float y, float anchorX, float maxWidth) {
  Text& t = g.addText(text, x, y, rowTextSize, 0, Align::Left);
  t.setAnchor(anchorX, 0.5f);
  t.setColor(textColourWhite);
  fitWidth(t, maxWidth);
}
}  // namespace

void DisplayRankingsScene::create() {
  const long pageStart = checkedPageStart(game.handover.pageStart);
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_rankings_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float top = v.y + 8;
  const float rowH = (v.bottom() - bottomRowHeight - top) / rankPageLength;
  // Row buttons shrink a little on short displays so that rows never touch.
  const float buttonScale = std::min(1.f, (rowH - 4) / 60.f);
  const float cx = v.x + v.w / 2;
  // Columns are offsets from the centre of the visible area. The rank ends at rankRight, 15 before
  // the name starts, so the dots line up for ranks of any length.
  const float rankRight = cx - 520, nameX = cx - 505, recordX = cx - 10;
  const float statsX = cx + 345, offerX = cx + 470;
  for (int i = 0; i < rankPageLength; ++i) {
    const Boxer& b = boxerAtRanking(game.world, pageStart + i, "pageStart");
    const float y = top + rowH * (i + 0.5f);
    addRowText(view(), std::to_string(b.Ranking) + ".", rankRight, y, 1, 0);
    // The name is held to the space before the record column less 20, here 475.
    addRowText(view(), boxerFullName(b) + championMarkFor(b), nameX, y, 0, recordX - nameX - 20);
    addRowText(view(), formatFightRecord(b), recordX, y, 0, statsX - 60 - recordX - 10);
    for (auto [list, label, x] : {std::tuple{&stats_, "Stats", statsX}, std::tuple{&offers_, "Offer Contract", offerX}}) {
      // Both buttons carry the row index i, counted from 0, which is what their handlers receive.
      Button btn = addRowButton(view(), label, x, y, i);
      btn.image->scale = btn.label->scale = buttonScale;
      list->push_back(btn);
    }
    // back() is this row's offer button, added just above. It is hidden rather than left out, so
    // each row has an entry in offers_.
    offers_.back().setVisible(offeredContract(b));
  }
  std::vector<std::string> labels = rankPageLabels();
  // Added after the page labels, so its number is above rankPages; willShow tells it from a page
  // by that alone.
  labels.push_back("Main\nMenu");
  pages_ = addBottomRow(view(), v, labels, 22, 105, 0);
}

void DisplayRankingsScene::willShow() {
  onButtons(*this, pages_, [this](int k) {
    if (k <= rankPages) {
      game.handover.pageStart = pageStartOf(k);
      go(scene::reloadDisplayRankings);
    } else {
      go(scene::game);
    }
  });
  onButtons(*this, stats_, [this](int i) {
    game.handover.previousScreen = PreviousScreen::DisplayRankings;
    // With pageStart 11, row index 3 means rank 14.
    game.handover.statsIndex = StatsIndex::ranking(game.handover.pageStart + i);
    go(scene::showStats);
  });
  onButtons(*this, offers_, [this](int i) {
    // Checked at the tap, before statsIndex is written, so a full stable leaves the earlier
    // selection as it was.
    if (isStableFull(game.world.player)) {
      go(scene::stableFull);
      return;
    }
    game.handover.statsIndex = StatsIndex::ranking(game.handover.pageStart + i);
    go(scene::midGameContractAgent);
  });
}

}  // namespace gm
