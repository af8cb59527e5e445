#pragma once
#include "engine/display.h"
#include "model/boxer.h"
#include "ui/attribute_grid.h"
#include "ui/boxer_header.h"
#include "ui/history_table.h"

namespace gm {

// The content shared by both statistics cards: the background, the boxer
// header, the attribute grid with his morale, and his fight history, laid out
// in the visible area above the bottom button row.
struct StatsCard {
  BoxerHeader header;
  AttributeGrid grid;
  HistoryTable history;
};

StatsCard addStatsCard(Group& view, const Rect& visible, const Boxer& b);

}  // namespace gm
