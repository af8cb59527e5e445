/*
 * Shows the card of the event named by handover.eventIndex, under a title with its date. The title
 * is placed first, because the card takes what remains of the panel below it. Done leads back to
 * the calendar.
 */
#include "scripts/night/show_card.h"

#include <cstdio>

#include "engine/engine.h"
#include "rules/dates.h"
#include "ui/card_row.h"
#include "ui/colours.h"

namespace gm {

namespace {
constexpr float kBottomRowHeight = 104;
constexpr int kTitleSize = 30;
}  // namespace

void ShowCardScene::create() {
  const Rect v = engine().visibleRect();
  view().addImage("images/ralo_card_bkgnd.jpg").setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  int e = game.handover.eventIndex;
  // Slots run from 1 to totalEvents. Only the local copy is corrected; the hand-over value stays
  // as it was.
  if (e < 1 || e > totalEvents) {
    std::fprintf(stderr, "glovemont: scripts.show_card: event %d is no event of the schedule; showing event 1\n", e);
    e = 1;
  }
  const Rect panel = cardPanelArea(v, kBottomRowHeight);
  Text& title = view().addText(formatEventDate(game.world, e, eventDateInline), panel.x + panel.w / 2, panel.y + 6, kTitleSize, 0,
                               Align::Center);
  title.setAnchor(0.5f, 0);
  title.setColor(textColourBlack);
  const float top = title.bounds().bottom();
  // The height is reduced by what the title took, so the card still ends at the panel's bottom,
  // clear of the button.
  addEventCard(view(), game.world, e, Rect{panel.x, top, panel.w, panel.bottom() - top});
  done_ = addBottomRow(view(), v, std::vector<std::string>{"Done"});
}

void ShowCardScene::willShow() {
  onButtons(*this, done_, [this](int) {
    game.handover.pageStart = 1;
    go(scene::showCalendar);
  });
}

}  // namespace gm
