/*
 * Lays out the terms of a proposed bout as a hidden modal panel and later fills in the boxers,
 * date and cut. addFightOfferPanel walks a y position down through the blocks, while the foot
 * buttons are measured up from the bottom edge. The spec decides which optional parts exist, and
 * fill copes with their absence. The panel stores no terms itself: the caller handles the buttons,
 * told apart by index, and passes fresh texts to fill.
 */
#include "ui/fight_offer_panel.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/modal_layer.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr float margin = 12;
constexpr float buttonW = 115, buttonH = 80, buttonGap = 10;
constexpr float headerH = 90, rowH = 84, ownH = 70;
constexpr int promptSize = 26, labelSize = 26, dateSize = 28, cutSize = 36;
// The value of a row stands right of the centre, its controls on both sides,
// its label right-aligned before them.
constexpr float valueOffset = 120;
constexpr float valueHalf = 75;
// Button centres lie 142.5 and 267.5 from the value's centre, leaving a gap of 10 between
// neighbours and beside the value's room.
constexpr float innerStep = valueHalf + buttonGap + buttonW / 2;
constexpr float outerStep = innerStep + buttonW + buttonGap;

Button imageButton(Group& g, const std::string& image, float x, float y, int index) {
  Button b = addButton(g, image, "", x, y, 22, 100, index);
  // The sign on the image says it all; tools name these buttons by their image.
  b.image->label = nullptr;
  b.label->visible = false;
  return b;
}

Text& rowLabel(Group& g, const std::string& text, float rightX, float y) {
  Text& t = g.addText(text, rightX, y, labelSize, 0, Align::Right);
  t.setAnchor(1, 0.5f);
  t.setColor(textColourWhite);
  return t;
}
}  // namespace

FightOfferPanel addFightOfferPanel(Group& parent, const Rect& v, const FightOfferPanelSpec& spec) {
  FightOfferPanel p;
  p.group = &addModalLayer(parent, v, 1, "images/ralo_training_bkgnd.jpg");
  Group& g = *p.group;

  // Fixed blocks from the top, the foot row at the bottom; short displays pack
  // the history table closer and the spare height is shared between the blocks.
  const float top = v.y + 10;
  const float foot = v.bottom() - margin - buttonH;
  const float fixed = headerH + rowH * 2 + (spec.ownBoxer ? ownH : 0);
  // The 8.5 units are 7 lines of history and 1.5 for the prompt. On a 768 tall area without the
  // own boxer, 408 remain after the fixed blocks; 408 / 8.5 is 48, cut to 38.
  const float unit = std::clamp((foot - top - fixed) / 8.5f, 26.f, 38.f);
  // Header, history, prompt, date and cut, plus the own boxer when asked for. This must match the
  // number of times y advances by spare below. In the 768 case above, the 85 left over gives 17 to
  // each of five blocks.
  const int blocks = spec.ownBoxer ? 6 : 5;
  const float spare = std::max(0.f, foot - top - fixed - unit * 8.5f) / blocks;

  p.other = addBoxerHeader(g, {v.x, top, v.w, headerH});
  float y = top + headerH + spare;
  p.history = addHistoryTable(g, {v.x, y, v.w, unit * 7});
  y += unit * 7 + spare;
  const float cx = v.x + v.w / 2;
  p.prompt = &g.addText(spec.prompt, cx, y + unit * 0.75f, promptSize, 0, Align::Center);
  p.prompt->setColor(textColourWhite);
  // Fitted once here; fill leaves the prompt alone, so code that changes its text later must fit
  // it again.
  fitWidth(*p.prompt, v.w - 2 * margin);
  y += unit * 1.5f + spare;

  const float valueX = cx + valueOffset;
  // The label ends 25 left of the outermost button, which puts it 230 left of the panel's centre.
  // The date row uses the same edge though it has no outer buttons, so both labels line up.
  const float labelRight = valueX - outerStep - buttonW / 2 - 25;
  const float dateY = y + rowH / 2;
  p.dateLabel = &rowLabel(g, "Date of\nFight: ", labelRight, dateY);
  p.date = &g.addText("", valueX, dateY, dateSize, 0, Align::Center);
  p.date->setColor(textColourYellow);
  if (spec.dateArrows) {
    p.dateArrows.push_back(imageButton(g, "images/button_115x80_back.png", valueX - innerStep, dateY, -1));
    p.dateArrows.push_back(imageButton(g, "images/button_115x80_fwd.png", valueX + innerStep, dateY, +1));
  }
  y += rowH + spare;

  const float cutY = y + rowH / 2;
  p.cutLabel = &rowLabel(g, spec.cutLabel, labelRight, cutY);
  p.cut = &g.addText("", valueX, cutY, cutSize, 0, Align::Center);
  p.cut->setColor(textColourYellow);
  const std::pair<int, float> steps[] = {{-10, -outerStep}, {-1, -innerStep}, {1, innerStep}, {10, outerStep}};
  for (auto [step, dx] : steps) {
    // to_string supplies the minus sign but no plus, so that is added by hand: step 10 gives
    // "button_115x80_+10.png" and step -1 gives "button_115x80_-1.png".
    const std::string image = std::string("images/button_115x80_") + (step > 0 ? "+" : "") + std::to_string(step) + ".png";
    p.cutSteps.push_back(imageButton(g, image, valueX + dx, cutY, step));
  }
  y += rowH + spare;

  if (spec.ownBoxer) {
    p.own = addBoxerHeader(g, {v.x, y, v.w, ownH});
    y += ownH + spare;
  }

  const float by = v.bottom() - margin - buttonH / 2;
  int index = 1;
  float x = v.x + margin + buttonW / 2;
  for (const std::string& label : spec.leftButtons) {
    p.buttons.push_back(addButton(g, "images/button_115x80.png", label, x, by, 22, 112, index++));
    x += buttonW + buttonGap;
  }
  // Two buttons take 2 * 125 - 10 = 240, so the first is centred 62.5 left of the middle.
  const float rowW = spec.centreButtons.size() * (buttonW + buttonGap) - buttonGap;
  x = cx - rowW / 2 + buttonW / 2;
  for (const std::string& label : spec.centreButtons) {
    p.buttons.push_back(addButton(g, "images/button_115x80.png", label, x, by, 22, 112, index++));
    x += buttonW + buttonGap;
  }
  // Starts far enough left for the last button to end at the margin. Subtracting 1.f keeps the sum
  // in floating point; an unsigned size of 0 less 1 would wrap round.
  x = v.right() - margin - buttonW / 2 - (spec.rightButtons.size() - 1.f) * (buttonW + buttonGap);
  for (const std::string& label : spec.rightButtons) {
    p.buttons.push_back(addButton(g, "images/button_115x80.png", label, x, by, 22, 112, index++));
    x += buttonW + buttonGap;
  }
  g.visible = false;
  return p;
}

void FightOfferPanel::fill(const Boxer& otherBoxer, const Boxer* ownBoxer, const std::string& dateText,
                           const std::string& cutText) {
  other.fill(otherBoxer);
  history.fill(otherBoxer);
  date->setText(dateText);
  cut->setText(cutText);
  // Both are needed: the header exists only if the spec asked for it, and the caller may pass
  // null. A null boxer leaves an existing header with its earlier contents.
  if (own.group && ownBoxer) {
    own.fill(*ownBoxer);
    // The belt on this screen belongs to the other boxer's header alone.
    own.belt->visible = false;
  }
}

}  // namespace gm
