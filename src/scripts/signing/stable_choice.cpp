/*
 * Lists the rookies with a "Stats" button each and lets the player go on once the stable holds a
 * fighter. create builds the rows from the world's ranking and hides both "Continue" and the hint;
 * didShow then reveals exactly one of the two. A row's button carries its row number, which
 * willShow turns back into a ranking, so both must count alike. Going on books the first cards and
 * hands their event over before the scene is left.
 */
#include "scripts/signing/stable_choice.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "rules/contracts.h"
#include "rules/ranked_boxer.h"
#include "rules/world_gen.h"
#include "ui/colours.h"
#include "ui/date_line.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int rookies = totalBoxers - rookieZoneFirst + 1;  // rankings 95 to 100
constexpr float rankRight = 300, nameX = 330, ageX = 790, ratingX = 910, statsX = 1060;
constexpr float rowGap = 68;

Text& addWhite(Group& g, const std::string& s, float x, float y, int size) {
  Text& t = g.addText(s, x, y, size);
  t.setColor(textColourWhite);
  return t;
}
}  // namespace

void StableChoiceScene::create() {
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_bkgnd1.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), game.world, v);

  // The list fills a band of 720 in the middle of what the display shows.
  const float top = v.y + std::max(0.f, (v.h - 720) / 2);
  const float headY = top + 70;
  Text& rank = addWhite(view(), "Rank", rankRight, headY, 28);
  // Anchored at the right end, as the numbers below are, so that "95." and "100." end at the same
  // x.
  rank.setAnchor(1, 0.5f);
  addWhite(view(), "Name", nameX, headY, 28).setAnchor(0, 0.5f);
  addWhite(view(), "Age", ageX, headY, 28);
  addWhite(view(), "Rating", ratingX, headY, 28);

  const World& w = game.world;
  for (int k = 1; k <= rookies; ++k) {
    // Row 1 is ranking 95 and row 6 is ranking 100.
    const int ranking = rookieZoneFirst - 1 + k;
    const Boxer& b = boxerAtRanking(game.world, ranking, "rookie ranking");
    const float y = headY + 20 + k * rowGap;
    addWhite(view(), std::to_string(b.Ranking) + ".", rankRight, y, 26).setAnchor(1, 0.5f);
    Text& name = addWhite(view(), boxerFullName(b), nameX, y, 26);
    name.setAnchor(0, 0.5f);
    // Leaves 790 - 60 - 330 = 400 for the name, so a long one stays clear of the age.
    fitWidth(name, ageX - 60 - nameX);
    addWhite(view(), std::to_string(b.Age), ageX, y, 26);
    addWhite(view(), std::to_string(b.OverallRating), ratingX, y, 26);
    stats_.push_back(addRowButton(view(), "Stats", statsX, y, k));
  }

  // One row step below the last rookie: 20 + 7 * 68 = 496 under the headings.
  const float stableY = headY + 20 + (rookies + 1) * rowGap;
  addWhite(view(), "Stable: " + std::to_string(w.player.stableFighters) + " out of 3 fighters contracted",
           kCanvasWidth / 2, stableY, 28);

  // "Continue" and the hint share one place at the bottom.
  const float bottomY = v.bottom() - 40 - 12;
  continue_ = addButton(view(), "images/button_115x80.png", "Continue", kCanvasWidth / 2, bottomY, 22, 105, 1);
  hint_ = &addWhite(view(), "(You must have at least 1 fighter in your stable to proceed.)", kCanvasWidth / 2,
                    bottomY, 26);
  continue_.setVisible(false);
  hint_->visible = false;
}

void StableChoiceScene::willShow() {
  onButtons(*this, stats_, [this](int k) {
    game.handover.statsIndex = StatsIndex::ranking(rookieZoneFirst - 1 + k);
    go(scene::stableChoiceStats);
  });
  onButton(*this, continue_, [this](int) {
    // The first card is booked once, however often "Continue" is touched.
    if (continued_) return;
    continued_ = true;
    game.handover.eventIndex = calculateInitialCards(game.world, game.random).eventIndex;
    go(scene::showInterAdStart);
  });
}

void StableChoiceScene::didShow() {
  // Decided on showing rather than in create, from the same count that the stable line displays.
  const bool anySigned = game.world.player.stableFighters > 0;
  continue_.setVisible(anySigned);
  hint_->visible = !anySigned;
}

}  // namespace gm
