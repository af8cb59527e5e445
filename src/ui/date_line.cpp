/*
 * Writes the world's current day and date as one line and places it at a screen's top right.
 */
#include "ui/date_line.h"

#include "model/world.h"
#include "rules/dates.h"
#include "ui/colours.h"

namespace gm {

std::string dateLineText(const World& w) {
  return w.dayText + " " + dottedDate(w.day, w.month, w.year);
}

Text& addDateLine(Group& g, const World& w, const Rect& visible) {
  // The box's centre lies half its 250 width plus a margin of 10 from the right edge.
  Text& t = g.addText(dateLineText(w), visible.right() - 125 - 10, visible.y + 12, 20, 250, Align::Center);
  t.setAnchor(0.5f, 0);
  t.setColor(textColourWhite);
  return t;
}

}  // namespace gm
