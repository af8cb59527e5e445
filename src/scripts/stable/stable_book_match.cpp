/*
 * Lists the boxers ranked around the player's boxer and lets the player pick one as opponent.
 * create reads the handed-over ranking, lays out the window of rankings in two columns and gives
 * each button the opponent's ranking as its index. willShow then clears stale booked flags and
 * attaches the touch handlers, which store that index in the handover and go to a negotiation
 * scene. create must have run first, since it fills the button and licence lists that willShow
 * works through.
 */
#include "scripts/stable/stable_book_match.h"

#include <algorithm>
#include <cstdio>

#include "rules/booking.h"
#include "rules/boxer_text.h"
#include "rules/ranked_boxer.h"
#include "rules/stable_booking.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int rowTextSize = 22;
constexpr float footHeight = 120;  // the three lines about the player's boxer
constexpr Color bookedGrey{0.5f, 0.5f, 0.5f};
}  // namespace

void StableBookMatchScene::create() {
  const World& w = game.world;
  // statsIndex holds a ranking here. The contract and training screens read the same handover
  // value as a licence number, so the scene that leads here must set the right kind.
  const Boxer& b = boxerAtRanking(w, game.handover.statsIndex, "statsIndex");
  const OpponentWindow window = opponentWindow(game.handover.statsIndex.number());
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_book_match_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);

  const float top = v.y + 10, bottom = v.bottom() - footHeight;
  const float rowH = (bottom - top) / OpponentWindow::lines;
  // Row buttons shrink a little on short displays so that rows never touch.
  const float buttonScale = std::min(1.f, (rowH - 4) / 60.f);
  const float cx = v.x + v.w / 2;
  for (int column = 0; column < 2; ++column) {
    const float left = cx - 630 + column * 635;
    const float rankRight = left + 52, nameX = left + 62, recordX = left + 330, buttonX = left + 560;
    const auto& rankings = column == 0 ? window.above : window.below;
    for (int k = 1; k <= OpponentWindow::lines; ++k) {
      const int r = rankings[k - 1];
      if (r == 0) continue;
      if (!isBoxer(w.rankingSlot[r])) {
        std::fprintf(stderr, "glovemont: ranking %d holds no boxer (%d); its line stays empty\n", r, w.rankingSlot[r]);
        continue;
      }
      const Boxer& x = w.boxer[w.rankingSlot[r]];
      // A stale flag is drawn as cleared; willShow clears it in the world.
      const bool booked = stillBooked(w, x.LicenseNo);
      // Taken from the raw flag and not from booked: a stale flag gives booked as false, yet it
      // must still reach willShow to be cleared.
      if (x.MatchBooked == 1) listedBooked_.push_back(x.LicenseNo);
      const Color colour = booked ? bookedGrey : textColourWhite;
      const float y = top + rowH * (k - 0.5f);
      const std::pair<std::string, float> texts[] = {
          {std::to_string(x.Ranking) + ".", rankRight}, {boxerFullName(x), nameX}, {formatFightRecord(x), recordX}};
      for (int i = 0; i < 3; ++i) {
        Text& t = view().addText(texts[i].first, texts[i].second, y, rowTextSize, 0, Align::Left);
        t.setAnchor(i == 0 ? 1.f : 0.f, 0.5f);
        t.setColor(colour);
        if (i == 1) fitWidth(t, recordX - nameX - 12);
        if (i == 2) fitWidth(t, buttonX - 60 - recordX - 8);
      }
      Button btn = addRowButton(view(), "Book\nMatch", buttonX, y, r);
      btn.image->scale = btn.label->scale = buttonScale;
      btn.setVisible(!booked);
      rows_.push_back(btn);
    }
  }

  const float lineH = footHeight / 3.3f;
  const std::pair<std::string, Color> foot[] = {{"Pick an opponent to book a match with for", textColourWhite},
                                                {formatBoxerName(b), textColourWhite},
                                                {formatBornLine(b), textColourYellow}};
  for (int i = 0; i < 3; ++i) {
    Text& t = view().addText(foot[i].first, cx, bottom + lineH * (i + 0.6f), 24, 0, Align::Center);
    t.setColor(foot[i].second);
    // 150 stays free on both sides: Back, 115 wide, reaches about 128 in from the right edge, and
    // centred text needs the same margin on the left.
    fitWidth(t, v.w - 2 * 150);
  }
  Button back = addButton(view(), "images/button_115x60.png", "Back", v.right() - 70, v.bottom() - 40, 22, 105, 1);
  back_.push_back(back);
}

void StableBookMatchScene::willShow() {
  // A stale flag of a listed boxer is cleared, and stays cleared.
  for (int l : listedBooked_) recheckMatchBooked(game.world, l);
  onButtons(*this, rows_, [this](int r) {
    game.handover.bookIndex = r;
    const Boxer& opponent = boxerAtRanking(game.world, r, "bookIndex");
    go(opponent.PlayerStable == 1 ? scene::stableStableMatchNegotiate : scene::stableMatchNegotiate);
  });
  onButtons(*this, back_, [this](int) { go(scene::showStable); });
}

}  // namespace gm
