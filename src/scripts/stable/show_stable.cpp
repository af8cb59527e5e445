/*
 * Shows each place of the player's stable as a row of rank, name, age and buttons, and hands the
 * touched boxer to the next scene. create makes all four buttons for every place and hides those
 * that do not apply, so the entries of each button list stay in step with the places. A button
 * carries its place; the handlers in willShow look the boxer up when touched and write him to
 * statsIndex before they leave.
 */
#include "scripts/stable/show_stable.h"

#include <algorithm>
#include <cstdio>

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/date_line.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int rowTextSize = 28;
constexpr float bottomRowHeight = 104;

Text& addRowText(Group& g, const std::string& text, float x, float y, float anchorX, float maxWidth = 0) {
  Text& t = g.addText(text, x, y, rowTextSize, 0, Align::Left);
  t.setAnchor(anchorX, 0.5f);
  t.setColor(textColourWhite);
  fitWidth(t, maxWidth);
  return t;
}
}  // namespace

// Places count from 1 to stableSize and index the array directly, with no shift by one.
int ShowStableScene::licenceOf(int place) const { return game.world.player.stableFighter[place]; }

void ShowStableScene::create() {
  const World& w = game.world;
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_stable_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), w, v);

  const float cx = v.x + v.w / 2;
  const float rankRight = cx - 500, nameX = cx - 480, ageX = cx - 95;
  const float buttonX[4] = {cx + 20, cx + 145, cx + 270, cx + 395};
  // Headings under the date line, then three rows spread over what is left.
  const float headingY = v.y + 90;
  const float rowsTop = headingY + 40, rowsBottom = v.bottom() - bottomRowHeight;
  // With 720 visible from y = 0 the rows have 616 - 130 = 486, or 162 each, and are capped at 150;
  // with 640 they get about 135.
  const float rowH = std::min(150.f, (rowsBottom - rowsTop) / stableSize);
  addRowText(view(), "Rank", rankRight, headingY, 1);
  addRowText(view(), "Name", nameX, headingY, 0);
  addRowText(view(), "Age", ageX, headingY, 0.5f);

  for (int k = 1; k <= stableSize; ++k) {
    // The half puts the text in the middle of its row: 75, 225 and 375 below rowsTop at a height
    // of 150.
    const float y = rowsTop + rowH * (k - 0.5f);
    const int l = licenceOf(k);
    const bool filled = isBoxer(l);
    if (!filled && l != noBoxer)
      std::fprintf(stderr, "glovemont: stable place %d holds %d, no licence number; shown empty\n", k, l);
    // Null stands for an empty place: it gives the dashes and hides the buttons, and it is tested
    // before the booked bout is read.
    const Boxer* b = filled ? &w.boxer[l] : nullptr;
    addRowText(view(), b ? std::to_string(b->Ranking) + "." : "-", rankRight, y, 1);
    // The width is 345 on every display, as both columns are measured from cx.
    addRowText(view(), b ? boxerFullName(*b) : "-", nameX, y, 0, ageX - 40 - nameX);
    addRowText(view(), b ? std::to_string(b->Age) : "-", ageX, y, 0.5f);
    const std::pair<std::vector<Button>*, const char*> columns[] = {
        {&stats_, "Stats"}, {&training_, "Training"}, {&contract_, "Contract"}, {&book_, "Book\nMatch"}};
    for (int c = 0; c < 4; ++c) {
      Button btn = addRowButton(view(), columns[c].second, buttonX[c], y, k);
      // A boxer with a bout booked cannot be booked again.
      btn.setVisible(b && (c < 3 || b->NextFightOpponent == noBoxer));
      columns[c].first->push_back(btn);
    }
  }
  back_ = addBottomRow(view(), v, std::vector<std::string>{"Back"});
}

void ShowStableScene::willShow() {
  // Refers to the hand-over inside game, not to a local copy, so the handlers can still use it
  // after this method has returned.
  Handover& h = game.handover;
  onButtons(*this, stats_, [this, &h](int k) {
    h.previousScreen = PreviousScreen::ShowStable;
    // The card and the booking get a ranking, training and contract a licence number; each target
    // needs its own form.
    h.statsIndex = StatsIndex::ranking(game.world.boxer[licenceOf(k)].Ranking);
    go(scene::showStats);
  });
  onButtons(*this, training_, [this, &h](int k) {
    h.statsIndex = StatsIndex::licence(licenceOf(k));
    go(scene::stableTraining);
  });
  onButtons(*this, contract_, [this, &h](int k) {
    h.statsIndex = StatsIndex::licence(licenceOf(k));
    go(scene::stableShowContract);
  });
  onButtons(*this, book_, [this, &h](int k) {
    h.statsIndex = StatsIndex::ranking(game.world.boxer[licenceOf(k)].Ranking);
    go(scene::stableBookMatch);
  });
  onButtons(*this, back_, [this, &h](int) {
    h.pageStart = 1;
    go(scene::game);
  });
}

}  // namespace gm
