/*
 * Draws the world records as a table and offers one way out, back to the hub. create() places the
 * columns around the centre of the visible area and fills them from the world, passing every cell
 * through addCell() and each value through recordValue(). willShow() then connects the Back button
 * made there.
 */
#include "scripts/ranking/display_records.h"

#include "model/world_record.h"
#include "rules/dates.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
// Entry n of the world takes labels[n - 1], so the order here must follow the numbering of
// worldRecord.
constexpr const char* labels[totalWorldRecords] = {
    "Most Wins:",        "Most Losses:",          "Most Fights\nWithout Defeat:",
    "Most Fights\nWithout A Win:", "Longest\nWinning Streak:", "Longest\nLosing Streak:",
    "Most Fights:",      "Oldest Fighter:",       "Youngest Fighter:"};

std::string recordValue(const WorldRecord& r, int entry) {
  // Age records are read from separate years, months and days; the others from the single count in
  // `record`.
  if (!isAgeRecord(entry)) return std::to_string(r.record);
  return std::to_string(r.recordYears) + " yrs " + std::to_string(r.recordMonths) + " mths " +
         std::to_string(r.recordDays) + " days";
}

Text& addCell(Group& g, const std::string& text, float x, float y, float anchorX, Align align, Color colour,
              float maxWidth, int size) {
  Text& t = g.addText(text, x, y, size, 0, align);
  // The anchor fixes the edge that stays at x: with 1 the text grows leftwards, with 0 rightwards.
  t.setAnchor(anchorX, 0.5f);
  t.setColor(colour);
  fitWidth(t, maxWidth);
  return t;
}
}  // namespace

void DisplayRecordsScene::create() {
  const Rect v = engine().visibleRect();
  auto& bg = view().addImage("images/ralo_records_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  const float cx = v.x + v.w / 2;
  Text& title = view().addText("Records", cx, v.y + 16, 40, 0, Align::Center);
  title.setAnchor(0.5f, 0);
  title.setColor(textColourWhite);

  const float top = v.y + 76, bottom = v.bottom() - 100;
  // With a visible area from 0 to 720 the table runs from 76 to 620: rows of about 60.4, the first
  // centred near 106.
  const float rowH = (bottom - top) / totalWorldRecords;
  // Two-line labels need a smaller type on short displays to keep rows apart.
  const int size = rowH < 66 ? 22 : 24;
  // Label | holder | value | "Date Set:" | date.
  const float labelRight = cx - 350, holderX = cx - 330, valueX = cx + 10, dateLabelRight = cx + 430,
              dateX = cx + 445;
  for (int n = 1; n <= totalWorldRecords; ++n) {
    const WorldRecord& r = game.world.worldRecord[n];
    const float y = top + rowH * (n - 0.5f);
    addCell(view(), labels[n - 1], labelRight, y, 1, Align::Right, textColourWhite, labelRight - v.x - 10, size);
    addCell(view(), r.holder, holderX, y, 0, Align::Left, textColourYellow, valueX - holderX - 20, size);
    // The value stops 120 before the right edge of "Date Set:", which grows leftwards into that
    // space: 430 - 120 - 10 = 300 wide.
    addCell(view(), recordValue(r, n), valueX, y, 0, Align::Left, textColourYellow, dateLabelRight - 120 - valueX, size);
    addCell(view(), "Date Set:", dateLabelRight, y, 1, Align::Right, textColourWhite, 0, size);
    addCell(view(), dottedDate(r.day, r.month, r.year), dateX, y, 0, Align::Left, textColourYellow,
            v.right() - dateX - 10, size);
  }
  back_ = addBottomRow(view(), v, std::vector<std::string>{"Back"});
}

void DisplayRecordsScene::willShow() {
  onButtons(*this, back_, [this](int) {
    game.handover.pageStart = 1;
    go(scene::game);
  });
}

}  // namespace gm
