/*
 * Checks the smaller pieces that screens are put together from: the date line, a row of buttons,
 * the dialogue panel and the overlay stack. Each test adds pieces to the fixture's view and sends
 * taps through the engine, so that the order of the pieces decides who gets them.
 */
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "model/world.h"
#include "ui/button.h"
#include "ui/date_line.h"
#include "ui/dialogue.h"

using namespace gm;

namespace {
struct Pieces : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  Group& view = engine.sceneLayer().addGroup();
  Scene owner;  // of the buttons' handlers
};
}  // namespace

TEST_F(Pieces, DateLineOfANewGame) {
  World w;
  EXPECT_EQ(dateLineText(w), "Sunday 12.4.2015");
  // The weekday is taken from dayText and not worked out from the date, and day and month get no
  // leading zeros.
  w.day = 1, w.month = 12, w.year = 2016, w.dayText = "Monday";
  Text& t = addDateLine(view, w, engine.visibleRect());
  EXPECT_EQ(t.text(), "Monday 1.12.2016");
  EXPECT_LE(t.bounds().right(), engine.visibleRect().right());
  EXPECT_EQ(t.size(), 20);
}

TEST_F(Pieces, BottomRowIsCentredAndOneHandlerServesItByIndex) {
  const Rect v{0, 121, 1280, 720};  // a 16:9 display crops top and bottom
  auto row = addBottomRow(view, v, {"Prev", "Next", "Main\nMenu"});
  ASSERT_EQ(row.size(), 3u);
  const Rect first = row.front().image->bounds(), last = row.back().image->bounds();
  // Equal gaps at the left and right, to within one unit, mean the row as a whole is centred.
  EXPECT_NEAR(first.x - v.x, v.right() - last.right(), 1);
  EXPECT_LE(last.bottom(), v.bottom());
  // The index passed to the handler counts from 1, so a tap on row[1] reports 2.
  std::vector<int> pressed;
  onButtons(owner, row, [&](int i) { pressed.push_back(i); });
  // A tap on the label lands on the image below it; only the beginning acts.
  const Rect l = row[1].label->bounds();
  engine.tap(l.x + l.w / 2, l.y + l.h / 2);
  EXPECT_EQ(pressed, std::vector<int>{2});
  // A hidden button takes nothing.
  row[2].setVisible(false);
  // Had the hidden third button answered, a 3 would follow the 2.
  const Rect b = row[2].image->bounds();
  engine.tap(b.x + b.w / 2, b.y + b.h / 2);
  EXPECT_EQ(pressed, std::vector<int>{2});
}

TEST_F(Pieces, DialoguePanelSitsAtTheBottomLeftWithTextBesideThePortrait) {
  const Rect v = engine.visibleRect();
  for (Speaker s : {Speaker::Assistant, Speaker::Agent, Speaker::Manager, Speaker::Boxer}) {
    DialoguePanel d = addDialoguePanel(view, s, "Hello boss, welcome to your new office.", v);
    ASSERT_TRUE(d.panel->loaded());
    const Rect p = d.panel->bounds();
    EXPECT_NEAR(p.x, v.x, 0.5);
    EXPECT_NEAR(p.bottom(), v.bottom(), 0.5);
    EXPECT_FLOAT_EQ(d.panel->scale, 0.9f);
    const Rect t = d.text->bounds();
    EXPECT_GE(t.x, d.portrait->bounds().right());
    EXPECT_LE(t.right(), std::min(p.right(), v.right()));
    EXPECT_GE(t.y, p.y);
    // There is no figure for the manager or a boxer, so code that uses it must allow for null.
    EXPECT_EQ(d.figure != nullptr, s == Speaker::Assistant || s == Speaker::Agent);
  }
}

TEST_F(Pieces, OverlayTakesEveryTouchWhileItShows) {
  int below = 0, overlayTaps = 0;
  auto b = addCommandButton(view, "Stats", 640, 480, 1);
  onButton(owner, b, [&](int) { ++below; });
  OverlayLayer overlays(view.addGroup());
  // Declared before the call because the handler captures it by reference; it is filled in when
  // pushDialogue returns, before any tap can run the handler. What pop needs is the parent of the
  // dialogue's group.
  Group* shown = nullptr;
  shown = overlays.pushDialogue(Speaker::Assistant, "A reminder.", engine.visibleRect(), [&] {
                    ++overlayTaps;
                    overlays.pop(*shown);
                  }).group->parent();
  engine.tap(640, 480);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(overlayTaps, 1);
  EXPECT_TRUE(overlays.empty());
  // The same spot again: with the overlay popped, the button gets the tap.
  engine.tap(640, 480);
  EXPECT_EQ(below, 1);
}
