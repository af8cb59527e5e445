#pragma once
#include <array>

#include "engine/display.h"
#include "model/boxer.h"
#include "rules/boxer_text.h"

namespace gm {

// A boxer's last five bouts: the title "Record (Last 5 Matches)", a row of
// headings (white) and five rows (yellow), the newest bout at the top. All five
// rows always show; an entry without a bout shows its empty values.
struct HistoryTable {
  Group* group = nullptr;
  Text* title = nullptr;
  std::array<Text*, historyColumns> heading{};  // column 2 (the result) has none: nullptr
  // [row][column], row 0 is `History` entry 1.
  std::array<std::array<Text*, historyColumns>, historyLength> cell{};
  std::array<float, historyColumns> columnWidth{};  // a text wider than its column is shrunk to fit

  // Shows this boxer's history; call again when the screen changes boxer.
  void fill(const Boxer& b);
};

// Built empty into `area` (seven lines spread over its height, the columns
// centred in its width, about 1000 wide); the second form fills it.
HistoryTable addHistoryTable(Group& parent, const Rect& area);
HistoryTable addHistoryTable(Group& parent, const Rect& area, const Boxer& b);

}  // namespace gm
