/*
 * Lays out the event schedule as a table, one row for each event slot, and leads from a row to
 * that event's card. create works out the row height from the space left between the heading and
 * the bottom buttons, then fills the cells from the world. willShow connects the buttons built
 * there; the chosen slot travels to the card screen in handover.eventIndex.
 */
#include "scripts/night/show_calendar.h"

#include "engine/engine.h"
#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "ui/colours.h"
#include "ui/date_line.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr float kBottomRowHeight = 104;
constexpr float kTopStrip = 40;  // the date line
constexpr int kHeadingSize = 26;
constexpr int kRowSize = 24;
constexpr int kMainEventSize = 20;

// Column centres across the canvas.
constexpr float kDateX = 250, kCountX = 500, kMainEventX = 800, kShowCardX = 1110;
constexpr float kMainEventWidth = 440;

Text& addCell(Group& g, const std::string& text, float x, float y, int size) {
  Text& t = g.addText(text, x, y, size, 0, Align::Center);
  t.setAnchor(0.5f, 0.5f);
  t.setColor(textColourWhite);
  return t;
}

std::string nameWithMark(const Boxer& b) { return formatBoxerName(b) + championMarkFor(b); }
}  // namespace

// The last bout slot of an event is its main event. Both corners are checked before either is used
// as an index, so one empty corner gives the placeholder for the whole bout.
std::string calendarMainEvent(const World& w, int e) {
  const int slot = lastBoutSlot(e);
  const int red = w.redFighter[slot], blue = w.blueFighter[slot];
  if (!isBoxer(red) || !isBoxer(blue)) return "- - -\nv\n- - -";
  return nameWithMark(w.boxer[red]) + "\nv\n" + nameWithMark(w.boxer[blue]);
}

void ShowCalendarScene::create() {
  const World& w = game.world;
  const Rect v = engine().visibleRect();
  Group& g = view();
  g.addImage("images/ralo_calendar_bkgnd.jpg").setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(g, w, v);

  const float headingY = v.y + kTopStrip + kHeadingSize;
  addCell(g, "Date", kDateX, headingY, kHeadingSize);
  addCell(g, "Matches Booked", kCountX, headingY, kHeadingSize);
  addCell(g, "Main Event", kMainEventX, headingY, kHeadingSize);

  // With a visible area 720 high starting at 0, the heading is centred at 66 and the rows start at
  // 92. Five events then share 720 - 104 - 92 = 524, which is 104.8 each.
  const float top = headingY + kHeadingSize;
  const float rowH = (v.bottom() - kBottomRowHeight - top) / totalEvents;
  for (int e = 1; e <= totalEvents; ++e) {
    // Slots count from 1, so e - 0.5 gives the middle of the row: half a row below top for the
    // first event.
    const float y = top + rowH * (e - 0.5f);
    addCell(g, formatEventDate(w, e, eventDateInline), kDateX, y, kRowSize);
    addCell(g, std::to_string(w.matchesBooked[e]) + "/5", kCountX, y, kRowSize);
    Text& main = addCell(g, calendarMainEvent(w, e), kMainEventX, y, kMainEventSize);
    fitWidth(main, kMainEventWidth);
    // The button carries the slot e, which is the value its handler in willShow receives.
    showCard_.push_back(addRowButton(g, "Show Card", kShowCardX, y, e));
  }
  back_ = addBottomRow(g, v, std::vector<std::string>{"Back"});
}

void ShowCalendarScene::willShow() {
  onButtons(*this, showCard_, [this](int e) {
    game.handover.eventIndex = e;
    go(scene::showCard);
  });
  onButtons(*this, back_, [this](int) {
    game.handover.pageStart = 1;
    go(scene::game);
  });
}

}  // namespace gm
