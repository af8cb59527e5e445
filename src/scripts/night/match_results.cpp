/*
 * Builds the result screen of a bout from the hand-over values, which the fight must have filled
 * before create runs. create looks up the two boxers, puts the winner on top and takes the wording
 * below them from the two line functions. A bout that cannot be looked up still gives a full
 * screen, with placeholders for the names. willShow then ties the only button to the bookkeeping
 * scene.
 */
#include "scripts/night/match_results.h"

#include <cstdio>

#include "engine/engine.h"
#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "rules/night.h"
#include "ui/card_row.h"
#include "ui/colours.h"
#include "ui/fit_text.h"
#include "ui/name_plate.h"

namespace gm {

namespace {
constexpr float kMidX = kCanvasWidth / 2;
constexpr float kDesignHeight = 720;
// Scales a height of the 720-high design to the visible area: with v.h = 900, y = 360 lands 450
// below v.y.
float at(const Rect& v, float y) { return v.y + y * v.h / kDesignHeight; }
constexpr float kNameWidth = 820;
constexpr float kBeltGap = 24;     // between the belt and the champion's name
constexpr float kPlateMarginX = 18;  // of the name board round the name, less than the belt's gap
constexpr float kPlateMarginY = 2;

Text& addLine(Group& g, const std::string& text, float y, int size, Color c, int wrap = 0) {
  Text& t = g.addText(text, kMidX, y, size, wrap, Align::Center);
  t.setAnchor(0.5f, 0.5f);
  t.setColor(c);
  return t;
}

// Only 1 (red) and 2 (blue) are wins; any other value is shown as a draw.
bool isWin(int matchWinner) { return matchWinner == 1 || matchWinner == 2; }
}  // namespace

// The phrases ending in "in" are completed by resultTimeLine below them, so the two functions must
// change together.
std::string resultMethodLine(const BoutResult& r) {
  if (!isWin(r.matchWinner)) return "";
  const std::string& winType = r.winType;
  if (winType == "KO") return "by knockout in";
  if (winType == "TKO") return "by technical knockout in";
  if (winType == "Cut") return "after the referee stopped the fight due to a cut in";
  if (winType == "Pts") return "by judges' decision after the time limit expired.";
  return "";
}

// Asks resultMethodLine first, so a draw or an unknown method gives no time either; a points win
// has none because its method line is a full sentence.
std::string resultTimeLine(const BoutResult& r) {
  if (r.winType == "Pts" || resultMethodLine(r).empty()) return "";
  return std::to_string(r.roundMins) + " minutes and " + std::to_string(r.roundSecs) + " seconds of Round " +
         std::to_string(r.fightRound);
}

void MatchResultsScene::create() {
  const World& w = game.world;
  const Handover& h = game.handover;
  const Rect v = engine().visibleRect();
  Group& g = view();
  g.addImage("images/ralo_match_results_bkgnd.jpg").setPosition(kMidX, kCanvasHeight / 2);

  const TonightsBout bout = tonightsBout(w, h.matchRunning);
  // The fault is only reported. The null boxers set below then lead to placeholder texts, and
  // bout.red and bout.blue are not used as indexes.
  if (!bout.ok()) std::fprintf(stderr, "glovemont: scripts.match_results: %s\n", bout.fault.c_str());
  const int e = tonightsEvent(h.eventIndex);
  addLine(g, formatEventDate(w, e, eventDateInline), at(v, 40), 26, textColourWhite);
  addLine(g, bout.ok() ? boutHeader(w, h.matchRunning) : "-", at(v, 100), 36, textColourWhite);

  // The winner first; in a draw the red corner first.
  const BoutResult& r = h.result;
  // The four arrays below share this order: matchWinner 2 puts blue at index 0 of each, while 1 or
  // a draw puts red there. Names, colours and boards stay matched only if all of them follow it.
  const bool blueFirst = r.matchWinner == 2;
  const Boxer* red = bout.ok() ? &w.boxer[bout.red] : nullptr;
  const Boxer* blue = bout.ok() ? &w.boxer[bout.blue] : nullptr;
  const Boxer* order[2] = {blueFirst ? blue : red, blueFirst ? red : blue};
  const Color colour[2] = {blueFirst ? textColourBlue : textColourRed, blueFirst ? textColourRed : textColourBlue};
  const Corner corner[2] = {blueFirst ? Corner::Blue : Corner::Red, blueFirst ? Corner::Red : Corner::Blue};
  const float nameY[2] = {at(v, 215), at(v, 345)};
  for (int i = 0; i < 2; ++i) {
    const Boxer* b = order[i];
    Image& plate = addNamePlate(g, corner[i]);
    Text& name = addLine(g, b ? formatBoxerName(*b) : "- - -", nameY[i], 44, colour[i]);
    // Narrowed before the board and the belt are placed, since both are measured from the name's
    // final size.
    fitWidth(name, kNameWidth);
    // The board fits the name; the champion's belt stands clear of it.
    fitNamePlate(plate, name.drawnArea(), kPlateMarginX, kPlateMarginY);
    if (b && b->Ranking == 1) {
      Image& belt = g.addImage("images/world_title_belt.png");
      // Anchored at its right edge, so the belt ends kBeltGap to the left of the name whatever the
      // width of its image.
      belt.setAnchor(1, 0.5f);
      belt.setPosition(name.bounds().x - kBeltGap, nameY[i]);
    }
  }
  addLine(g, isWin(r.matchWinner) ? "beat" : "drew with", at(v, 280), 30, textColourWhite);

  const std::string method = resultMethodLine(r);
  const std::string time = resultTimeLine(r);
  // Both lines are created even when empty and then hidden.
  Text& methodLine = addLine(g, method, at(v, 440), 30, textColourWhite, 1000);
  methodLine.visible = !method.empty();
  Text& timeLine = addLine(g, time, at(v, 500), 30, textColourWhite, 1000);
  timeLine.visible = !time.empty();

  continue_ = addBottomRow(g, v, std::vector<std::string>{"Continue"});
}

void MatchResultsScene::willShow() {
  onButtons(*this, continue_, [this](int) { go(scene::postFightTasks); });
}

}  // namespace gm
