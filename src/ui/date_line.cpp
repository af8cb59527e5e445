#include "ui/date_line.h"

#include "model/world.h"
#include "ui/colours.h"

namespace gm {

std::string dateLineText(const World& w) {
  return w.dayText + " " + std::to_string(w.day) + "." + std::to_string(w.month) + "." + std::to_string(w.year);
}

Text& addDateLine(Group& g, const World& w, const Rect& visible) {
  Text& t = g.addText(dateLineText(w), visible.right() - 125 - 10, visible.y + 12, 20, 250, Align::Center);
  t.setAnchor(0.5f, 0);
  t.setColor(textColourWhite);
  return t;
}

}  // namespace gm
