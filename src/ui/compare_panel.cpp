/*
 * Builds a full-screen comparison of two boxers once, hidden, and refills it for each pair.
 * addComparePanel lays out the texts and keeps pointers to them in the struct it returns; show
 * writes into those texts, so it needs a panel built this way. One table of rows drives both
 * steps, which keeps a label and its two values on the same index.
 */
#include "ui/compare_panel.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "ui/colours.h"
#include "ui/modal_layer.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
// The member pointer lets one loop read the same attribute from both boxers. The table needs
// exactly compareRows entries: a shorter list would still compile, leaving null labels and null
// member pointers at its end.
struct Row {
  const char* label;
  int Boxer::*field;
};
// In the order of their labels, not of the record.
constexpr Row rows[compareRows] = {
    {"- Accuracy -", &Boxer::Accuracy},       {"- Awareness -", &Boxer::Awareness},
    {"- Chin -", &Boxer::Chin},               {"- Cut Resistance -", &Boxer::Cuts},
    {"- Defence -", &Boxer::Defence},         {"- Determination -", &Boxer::Determination},
    {"- Dodging -", &Boxer::Dodging},         {"- Footwork -", &Boxer::Footwork},
    {"- Hand Speed -", &Boxer::HandSpeed},    {"- Intelligence -", &Boxer::Intelligence},
    {"- Recovery -", &Boxer::Recovery},       {"- Stamina -", &Boxer::Stamina},
    {"- Strength -", &Boxer::Strength},       {"- Toughness -", &Boxer::Toughness},
};
constexpr int titleSize = 30;
constexpr int bornSize = 22;
constexpr int rowSize = 24;
constexpr float centreGap = 12;   // between each side's lines and the centre line
constexpr float labelHalf = 150;  // half the room kept for the row labels
constexpr float headerHeight = 90;
// The 80 tall "Back" button with 12 above and 12 below it.
constexpr float bottomRowHeight = 104;
constexpr float ruleWidth = 4;
constexpr float ruleGap = 8;  // between the rule's ends and the rows, whose labels may overrun a short row
constexpr Color ruleGold{0xd4 / 255.f, 0xa0 / 255.f, 0x17 / 255.f};
}  // namespace

// The pair follows the argument order, not the winner: 60 against 75 gives red, then green.
std::pair<Color, Color> compareColours(int left, int right) {
  if (left > right) return {textColourGreen, textColourRed};
  if (right > left) return {textColourRed, textColourGreen};
  return {textColourYellow, textColourYellow};
}

ComparePanel addComparePanel(Group& parent, const Rect& v) {
  ComparePanel p;
  p.group = &addModalLayer(parent, v, 1, "images/ralo_compare_bkgnd.jpg");
  Group& g = *p.group;

  const float cx = v.x + v.w / 2;
  const float top = v.y + 10;
  const float rowsTop = top + headerHeight;
  // Rows are 48 tall at best and shrink to clear the bottom row. A visible height of 900 leaves
  // 696 for 14 rows, so 48 holds; 768 leaves 564, about 40 each.
  const float rowH = std::min(48.f, (v.bottom() - bottomRowHeight - rowsTop) / compareRows);
  // The gold rule between the two sides runs between the title lines and on
  // below the rows, never through a row's label.
  const float rowsBottom = rowsTop + rowH * compareRows;
  for (auto [from, to] : {std::pair{v.y, rowsTop - ruleGap}, std::pair{rowsBottom + ruleGap, v.bottom()}})
    g.addRect(cx - ruleWidth / 2, from, ruleWidth, to - from, ruleGold, 0.5f).setAnchor(0, 0);
  // Anchor 1 pins a line's right edge and anchor 0 its left, so names on both sides grow away from
  // the centre rule.
  auto side = [&](float anchorX, float x, float y, int size, Color c) {
    Text& t = g.addText("", x, y, size, 0, anchorX > 0.5f ? Align::Right : Align::Left);
    t.setAnchor(anchorX, 0);
    t.setColor(c);
    return &t;
  };
  p.leftTitle = side(1, cx - centreGap, top + 4, titleSize, textColourWhite);
  p.leftBorn = side(1, cx - centreGap, top + 4 + titleSize * 1.4f, bornSize, textColourYellow);
  p.rightTitle = side(0, cx + centreGap, top + 4, titleSize, textColourWhite);
  p.rightBorn = side(0, cx + centreGap, top + 4 + titleSize * 1.4f, bornSize, textColourYellow);

  for (int r = 0; r < compareRows; ++r) {
    const float y = rowsTop + rowH * (r + 0.5f);
    Text& l = g.addText(rows[r].label, cx, y, rowSize, 0, Align::Center);
    l.setColor(textColourWhite);
    p.label[r] = &l;
    Text& a = g.addText("", cx - labelHalf, y, rowSize, 0, Align::Right);
    a.setAnchor(1, 0.5f);
    p.leftValue[r] = &a;
    Text& b = g.addText("", cx + labelHalf, y, rowSize, 0, Align::Left);
    b.setAnchor(0, 0.5f);
    p.rightValue[r] = &b;
  }
  // Half the width less the centre gap and 20 at the outer edge: 568 on a 1200 wide area.
  p.sideWidth = v.w / 2 - centreGap - 20;
  p.back = addButton(g, "images/button_115x80.png", "Back", v.x + 12 + 115 / 2.f, v.bottom() - 12 - 40, 22, 105, 1);
  g.visible = false;
  return p;
}

void ComparePanel::show(const Boxer& left, const Boxer& right) {
  leftTitle->setText(formatBoxerName(left));
  leftBorn->setText(formatBornLine(left));
  rightTitle->setText(formatBoxerName(right));
  rightBorn->setText(formatBornLine(right));
  // Fitting follows setText because it measures the new text. It resets the scale first, so a
  // short name after a long one returns to full size.
  for (Text* t : {leftTitle, leftBorn, rightTitle, rightBorn}) fitWidth(*t, sideWidth);
  for (int r = 0; r < compareRows; ++r) {
    const int a = left.*rows[r].field, b = right.*rows[r].field;
    leftValue[r]->setText(std::to_string(a));
    rightValue[r]->setText(std::to_string(b));
    const auto [ca, cb] = compareColours(a, b);
    leftValue[r]->setColor(ca);
    rightValue[r]->setColor(cb);
  }
  group->visible = true;
}

}  // namespace gm
