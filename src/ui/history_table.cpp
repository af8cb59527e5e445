/*
 * Creates a fixed grid of texts for a boxer's recent bouts and rewrites the same cells whenever
 * the boxer changes. Building settles positions and column widths; fill relies on both, so it must
 * run on a table made by addHistoryTable.
 */
#include "ui/history_table.h"

#include <algorithm>
#include <numeric>

#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int titleSize = 26;
constexpr int textSize = 22;
constexpr float gap = 16;
// Date, result, opponent, by, round, time, note.
constexpr std::array<float, historyColumns> widths = {130, 70, 330, 60, 80, 70, 250};
constexpr const char* headings[historyColumns] = {"Date", nullptr, "Opponent", "By", "Round", "Time", "Note"};
}  // namespace

HistoryTable addHistoryTable(Group& parent, const Rect& area) {
  HistoryTable t;
  t.group = &parent.addGroup();
  Group& g = *t.group;
  // One line each for title and headings, then the bouts. An area 266 tall gives lines of 38, with
  // the first bout centred at 95.
  const float lineH = area.h / (2 + historyLength);
  const float cx = area.x + area.w / 2;
  t.title = &g.addText("Record (Last 5 Matches)", cx, area.y + lineH / 2, titleSize, 0, Align::Center);
  t.title->setColor(textColourWhite);

  const float total = std::accumulate(widths.begin(), widths.end(), 0.f) + gap * (historyColumns - 1);
  // A narrow area shrinks the columns alike.
  const float fit = std::min(1.f, (area.w - 20) / total);
  float x = cx - total * fit / 2;
  for (int c = 0; c < historyColumns; ++c) {
    t.columnWidth[c] = widths[c] * fit;
    if (headings[c]) {
      Text& h = g.addText(headings[c], x, area.y + lineH * 1.5f, textSize, 0, Align::Left);
      h.setAnchor(0, 0.5f);
      h.setColor(textColourWhite);
      fitWidth(h, t.columnWidth[c]);
      t.heading[c] = &h;
    }
    for (int r = 0; r < historyLength; ++r) {
      Text& cell = g.addText("", x, area.y + lineH * (2.5f + r), textSize, 0, Align::Left);
      cell.setAnchor(0, 0.5f);
      cell.setColor(textColourYellow);
      t.cell[r][c] = &cell;
    }
    x += (widths[c] + gap) * fit;
  }
  return t;
}

HistoryTable addHistoryTable(Group& parent, const Rect& area, const Boxer& b) {
  HistoryTable t = addHistoryTable(parent, area);
  t.fill(b);
  return t;
}

void HistoryTable::fill(const Boxer& b) {
  for (int r = 0; r < historyLength; ++r) {
    // Entry 0 of History is not shown; the rows read from entry 1 on.
    const auto texts = historyRowTexts(b.History[r + 1]);
    for (int c = 0; c < historyColumns; ++c) {
      cell[r][c]->setText(texts[c]);
      fitWidth(*cell[r][c], columnWidth[c]);
    }
  }
}

}  // namespace gm
