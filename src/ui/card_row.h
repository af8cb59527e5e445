#pragma once
#include <array>
#include <string>

#include "engine/display.h"
#include "model/world.h"

namespace gm {

// The main event's header: the title's when either boxer holds ranking 1.
std::string mainEventHeader(const Boxer& red, const Boxer& blue);

// The heading of bout `matchRunning` of tonight's card (1..5): "Opening
// Match", "Match 2" to "Match 4", and the main event's header for bout 5.
std::string boutHeader(const World& w, int matchRunning);

// Type sizes of one card row.
struct CardRowSize {
  int header = 24;
  int name = 24;
  int record = 20;
};

// One bout of a card: the header centred above it, the red corner's name
// right-aligned ending left of a centred "v", the blue corner's left-aligned
// right of it, each boxer's record under his name. Until both corners hold a
// boxer the row shows its placeholders.
struct CardRow {
  Text* header = nullptr;
  Text* versus = nullptr;
  std::array<Text*, 2> name{};    // red, blue
  std::array<Text*, 2> record{};  // red, blue
  float nameWidth = 0;            // the room each name has beside the "v"

  // The two boxers' names and records; in the main event also the title test:
  // the champion's name gains the mark and the header becomes the title's.
  void fill(const Boxer& red, const Boxer& blue, bool mainEvent);
  // The height the row takes, header to records.
  float height() const;
};

// A row with its placeholders, its header's top at `top`, centred on centreX;
// each name keeps within halfWidth of the centre.
CardRow addCardRow(Group& g, const std::string& header, float centreX, float top, float halfWidth,
                   const CardRowSize& size);

// Where the card's light panel lies on the two card backgrounds, in canvas
// units, within the visible area `visible` less a strip `footer` tall at its
// bottom (the screen's buttons): the card's rows and title keep inside it.
Rect cardPanelArea(const Rect& visible, float footer);

// The card of event slot e in the strip `area`: five rows, the main event on
// top and printed largest, down to the event's first bout, "Match 1". A row
// whose bout slot has an empty corner keeps its placeholders.
std::array<CardRow, boutsPerEvent> addEventCard(Group& g, const World& w, int e, const Rect& area);

}  // namespace gm
