#include "ui/boxer_header.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int titleSize = 36;
constexpr int bornSize = 24;
constexpr float beltMargin = 12;
}  // namespace

BoxerHeader addBoxerHeader(Group& parent, const Rect& area) {
  BoxerHeader h;
  h.group = &parent.addGroup();
  Group& g = *h.group;
  h.belt = &g.addImage("images/world_title_belt.png");
  h.belt->setAnchor(0, 0);
  h.belt->setPosition(area.x + beltMargin, area.y + beltMargin / 2);
  // A belt drawn larger than the strip is shown at the strip's height.
  if (h.belt->height() > area.h && area.h > 0) h.belt->scale = area.h / h.belt->height();
  h.belt->visible = false;

  const float cx = area.x + area.w / 2;
  h.title = &g.addText("", cx, area.y + 4, titleSize, 0, Align::Center);
  h.title->setAnchor(0.5f, 0);
  h.title->setColor(textColourWhite);
  h.born = &g.addText("", cx, area.y + 4 + titleSize * 1.25f, bornSize, 0, Align::Center);
  h.born->setAnchor(0.5f, 0);
  h.born->setColor(textColourYellow);
  return h;
}

BoxerHeader addBoxerHeader(Group& parent, const Rect& area, const Boxer& b) {
  BoxerHeader h = addBoxerHeader(parent, area);
  h.fill(b);
  return h;
}

void BoxerHeader::fill(const Boxer& b) {
  title->setText(formatBoxerName(b));
  born->setText(formatBornLine(b));
  belt->visible = b.Ranking == 1;
  // The lines keep clear of the belt on both sides, so they stay centred.
  const float room = 2 * (title->x - (belt->bounds().right() + beltMargin));
  fitWidth(*title, room);
  fitWidth(*born, room);
}

}  // namespace gm
