/*
 * Lays out a boxer's attributes as a grid of texts and fills in his values. The first
 * addAttributeGrid creates the labels and empty value texts and keeps pointers to them in the
 * returned grid; fill writes through those pointers, so changing the boxer creates no new texts.
 * Building and filling both walk the attributes table, which keeps each label beside its own
 * value.
 */
#include "ui/attribute_grid.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int textSize = 24;

struct Attribute {
  const char* label;
  int Boxer::*field;
};

// Seven to a column, in the order of their labels.
constexpr Attribute attributes[2][7] = {
    {{"Accuracy:", &Boxer::Accuracy},
     {"Awareness:", &Boxer::Awareness},
     {"Chin:", &Boxer::Chin},
     {"Cut Resistance:", &Boxer::Cuts},
     {"Defence:", &Boxer::Defence},
     {"Determination:", &Boxer::Determination},
     {"Dodging:", &Boxer::Dodging}},
    {{"Footwork:", &Boxer::Footwork},
     {"Hand Speed:", &Boxer::HandSpeed},
     {"Intelligence:", &Boxer::Intelligence},
     {"Recovery:", &Boxer::Recovery},
     {"Stamina:", &Boxer::Stamina},
     {"Strength:", &Boxer::Strength},
     {"Toughness:", &Boxer::Toughness}},
};
}  // namespace

AttributeGrid addAttributeGrid(Group& parent, const Rect& area) {
  AttributeGrid grid;
  grid.group = &parent.addGroup();
  Group& g = *grid.group;
  // At a width of 1280, half is 600, labelW 360 and valueW 220. The left labels then start at cx -
  // 570 and their values are centred at cx - 110, so the value column ends at cx, where the right
  // half begins.
  const float half = std::min(area.w / 2, 600.f);
  const float cx = area.x + area.w / 2;
  const float rowH = area.h / AttributeGrid::rows;
  const float labelW = half * 0.6f, valueW = half * 0.4f - 20;
  grid.labelWidth = labelW - 10;
  grid.valueWidth = valueW;
  for (int c = 0; c < 2; ++c) {
    const float labelX = cx - half + c * half + 30;
    const float valueX = labelX + labelW + valueW / 2 - 10;
    for (int r = 0; r < AttributeGrid::rows; ++r) {
      const float y = area.y + rowH * (r + 0.5f);
      const bool last = r == AttributeGrid::rows - 1;
      // last is tested before the table is read, because a column of attributes has seven entries
      // and r = 7 would be past its end. The right label stays empty until fill.
      Text& l = g.addText(last && c == 0 ? "Physical Condition:" : last ? "" : attributes[c][r].label, labelX, y,
                          textSize, 0, Align::Left);
      l.setAnchor(0, 0.5f);
      l.setColor(last ? textColourYellow : textColourWhite);
      fitWidth(l, grid.labelWidth);
      Text& v = g.addText("", valueX, y, textSize, 0, Align::Center);
      v.setColor(textColourYellow);
      grid.label[c][r] = &l;
      grid.value[c][r] = &v;
    }
  }
  return grid;
}

AttributeGrid addAttributeGrid(Group& parent, const Rect& area, const Boxer& b, const std::string& moraleLabel,
                               const std::string& moraleText) {
  AttributeGrid grid = addAttributeGrid(parent, area);
  grid.fill(b, moraleLabel, moraleText);
  return grid;
}

void AttributeGrid::fill(const Boxer& b, const std::string& moraleLabel, const std::string& moraleText) {
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 7; ++r) value[c][r]->setText(std::to_string(b.*attributes[c][r].field));
  value[0][7]->setText(conditionText(b));
  label[1][7]->setText(moraleLabel);
  // This label was empty when the grid was built, so it can only be fitted now that its text is
  // known.
  fitWidth(*label[1][7], labelWidth);
  value[1][7]->setText(moraleText);
  for (int c = 0; c < 2; ++c) fitWidth(*value[c][7], valueWidth);
}

}  // namespace gm
