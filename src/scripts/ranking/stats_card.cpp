/*
 * Stacks the header, attribute grid and history table from the top of the visible area down to the
 * button row, and returns all three to the caller.
 */
#include "scripts/ranking/stats_card.h"

#include <algorithm>

#include "rules/boxer_text.h"

namespace gm {

namespace {
constexpr float headerHeight = 90;
constexpr float bottomRowHeight = 104;
}  // namespace

StatsCard addStatsCard(Group& view, const Rect& v, const Boxer& b) {
  auto& bg = view.addImage("images/ralo_stats_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float top = v.y + 10;
  const float bottom = v.bottom() - bottomRowHeight;
  // Eight grid rows, a gap, seven history lines; short displays pack them closer.
  const float unit = std::clamp((bottom - top - headerHeight) / 16.f, 26.f, 48.f);
  StatsCard card;
  card.header = addBoxerHeader(view, {v.x, top, v.w, headerHeight}, b);
  const float gridTop = top + headerHeight;
  card.grid = addAttributeGrid(view, {v.x, gridTop, v.w, unit * 8}, b, "Morale:", moraleWord(b.EmotionOverall));
  // Nine units down is eight grid rows and the gap. With 720 visible from 0 the unit is 32.25, so
  // the history runs from 390.25 to 616.
  card.history = addHistoryTable(view, {v.x, gridTop + unit * 9, v.w, unit * 7}, b);
  return card;
}

}  // namespace gm
