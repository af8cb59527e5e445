/*
 * Builds the rows of a fight card, each with a header, two names and two records around a central
 * "v". addCardRow makes a row with placeholders, and fill puts two boxers into it. addEventCard
 * creates an event's rows in groups of their own at height 0, fills and measures them, and only
 * then moves the groups down, since the spacing depends on the measured heights. boutHeader words
 * the heading of a single bout and shares mainEventHeader with fill.
 */
#include "ui/card_row.h"

#include <algorithm>

#include "rules/bout_history.h"
#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr const char* kMainEvent = "MAIN EVENT";
constexpr const char* kTitleMatch = "WORLD CHAMPIONSHIP MATCH";
constexpr const char* kNoName = "- - -";
constexpr const char* kNoRecord = "( - - )";
constexpr float kVersusGap = 24;  // between the "v" and either name

constexpr CardRowSize kMainEventSize{32, 30, 22};
constexpr CardRowSize kBoutSize{24, 24, 20};

// y is the top edge. anchorX picks the point of the text that sits at x: 0 its left edge, 0.5 its
// centre, 1 its right edge.
Text& addLine(Group& g, const std::string& text, float x, float y, int size, Color c, float anchorX) {
  Text& t = g.addText(text, x, y, size, 0, Align::Left);
  t.setAnchor(anchorX, 0);
  t.setColor(c);
  return t;
}
}  // namespace

std::string mainEventHeader(const Boxer& red, const Boxer& blue) {
  return isWorldTitleFight(red, blue) ? kTitleMatch : kMainEvent;
}

// With five bouts to an event, 1 gives "Opening Match", 3 gives "Match 3" and 5 a main event
// header. The last bout takes its fighters from the slot of the same number and falls back to the
// plain header if either is no boxer.
std::string boutHeader(const World& w, int matchRunning) {
  if (matchRunning == 1) return "Opening Match";
  if (matchRunning != boutsPerEvent) return "Match " + std::to_string(matchRunning);
  const int red = w.redFighter[matchRunning], blue = w.blueFighter[matchRunning];
  if (!isBoxer(red) || !isBoxer(blue)) return kMainEvent;
  return mainEventHeader(w.boxer[red], w.boxer[blue]);
}

CardRow addCardRow(Group& g, const std::string& header, float centreX, float top, float halfWidth,
                   const CardRowSize& size) {
  CardRow r;
  r.header = &addLine(g, header, centreX, top, size.header, textColourBlack, 0.5f);
  const float nameTop = top + r.header->height();
  r.versus = &addLine(g, "v", centreX, nameTop, size.name, textColourBlack, 0.5f);
  r.nameWidth = halfWidth - kVersusGap - r.versus->width() / 2;
  const float side = kVersusGap + r.versus->width() / 2;
  const float x[2] = {centreX - side, centreX + side};
  const float anchor[2] = {1, 0};
  const Color colour[2] = {textColourRed, textColourBlue};
  for (int c = 0; c < 2; ++c) {
    r.name[c] = &addLine(g, kNoName, x[c], nameTop, size.name, colour[c], anchor[c]);
    r.record[c] = &addLine(g, kNoRecord, x[c], nameTop + r.name[c]->height(), size.record, textColourBlack, anchor[c]);
  }
  return r;
}

void CardRow::fill(const Boxer& red, const Boxer& blue, bool mainEvent) {
  const Boxer* boxers[2] = {&red, &blue};
  for (int c = 0; c < 2; ++c) {
    const Boxer& b = *boxers[c];
    name[c]->setText(formatBoxerName(b) + (mainEvent ? championMarkFor(b) : ""));
    record[c]->setText(formatFightRecord(b));
    fitWidth(*name[c], nameWidth);
    fitWidth(*record[c], nameWidth);
  }
  // Only now are both boxers known, so the plain header may become the championship one; other
  // rows keep theirs.
  if (mainEvent) header->setText(mainEventHeader(red, blue));
}

float CardRow::height() const {
  // The height is a difference of two edges, so the row's position does not matter. It can change
  // with the texts, so measure after fill.
  const float names = std::max(name[0]->bounds().bottom(), record[0]->bounds().bottom());
  return std::max(names, record[1]->bounds().bottom()) - header->bounds().y;
}

Rect cardPanelArea(const Rect& visible, float footer) {
  const Rect panel{115, 58, 1050, 734};
  const float top = std::max(panel.y, visible.y);
  // Cuts the panel to what is visible. With a visible area from 40 to 760 and a footer of 100, the
  // result runs from 58 to 660 and is 602 high.
  const float bottom = std::min(panel.bottom(), visible.bottom() - footer);
  return Rect{panel.x, top, panel.w, bottom - top};
}

std::array<CardRow, boutsPerEvent> addEventCard(Group& g, const World& w, int e, const Rect& area) {
  std::array<CardRow, boutsPerEvent> rows;
  std::array<Group*, boutsPerEvent> groups{};
  const float cx = area.x + area.w / 2;
  float used = 0;
  // Row 1 is the main event, the event's last bout slot; row 5 its first.
  for (int row = 1; row <= boutsPerEvent; ++row) {
    const int bout = boutsPerEvent + 1 - row;
    const int slot = firstBoutSlot(e) + bout - 1;
    const bool mainEvent = bout == boutsPerEvent;
    Group& rg = g.addGroup();
    groups[row - 1] = &rg;
    CardRow& r = rows[row - 1];
    r = addCardRow(rg, mainEvent ? kMainEvent : "Match " + std::to_string(bout), cx, 0, area.w / 2,
                   mainEvent ? kMainEventSize : kBoutSize);
    const int red = w.redFighter[slot], blue = w.blueFighter[slot];
    // fill needs both boxers; otherwise the placeholders stay and the row still takes up its
    // space.
    if (isBoxer(red) && isBoxer(blue)) r.fill(w.boxer[red], w.boxer[blue], mainEvent);
    used += r.height();
  }
  // What room is left goes evenly between the rows and around them.
  const float gap = std::max(0.f, (area.h - used) / (boutsPerEvent + 1));
  // The gap comes above each row and once below the last: with 120 left over and five rows it is
  // 120 / 6 = 20.
  float y = area.y + gap;
  for (int i = 0; i < boutsPerEvent; ++i) {
    groups[i]->y = y;
    y += rows[i].height() + gap;
  }
  return rows;
}

}  // namespace gm
