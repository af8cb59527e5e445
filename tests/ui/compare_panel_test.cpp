/*
 * Tests the panel that sets two boxers side by side: its colours and values, its hold on touches,
 * its fit on different display shapes and the art behind its labels. Each test builds a hidden
 * panel over a view that counts touches, then shows it with two boxers and inspects the texts or
 * the rendered pixels. Building clears the scene layer and reads the visible area, so a display
 * shape must be set before the build, and a panel from an earlier build must not be used after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sdl/renderer.h"
#include "model/boxer.h"
#include "../support/layout.h"
#include "../support/display_shapes.h"
#include "../support/touches_below.h"
#include "ui/colours.h"
#include "ui/compare_panel.h"

using namespace gm;

namespace {
struct Compare : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};

  ComparePanel build() {
    // Something below the panel that would take a touch, as a fight-offer panel does.
    Group& view = gm::testing::screenCountingTouches(engine, touchesBelow);
    return addComparePanel(view, engine.visibleRect());
  }
  // The view below holds a reference to this counter, so it must be a member and not a local of
  // build(). It is not reset by a new build.
  int touchesBelow = 0;
  Scene owner;  // of the buttons' handlers
};

// Gives the fourteen attributes consecutive values from base, so with base 1 accuracy is 1 and
// toughness 14. Two boxers with the same base tie on each row until a test changes a field.
Boxer boxer(const std::string& first, const std::string& last, int ranking, int base) {
  Boxer b;
  b.FirstName = first, b.Surname = last, b.Ranking = ranking;
  b.BirthDay = 9, b.BirthMonth = 11, b.BirthYear = 1990, b.Age = 24;
  // In the order of the panel's rows; the row tests count on it when they expect row r to read r +
  // 1.
  int* fields[] = {&b.Accuracy, &b.Awareness, &b.Chin,   &b.Cuts,     &b.Defence, &b.Determination, &b.Dodging,
                   &b.Footwork, &b.HandSpeed, &b.Intelligence, &b.Recovery, &b.Stamina, &b.Strength, &b.Toughness};
  for (int i = 0; i < 14; ++i) *fields[i] = base + i;
  return b;
}
}  // namespace

TEST(CompareColours, BetterGreenWorseRedEqualYellow) {
  // The pair is the left colour, then the right one.
  EXPECT_EQ(compareColours(20, 1), std::make_pair(textColourGreen, textColourRed));
  EXPECT_EQ(compareColours(1, 20), std::make_pair(textColourRed, textColourGreen));
  EXPECT_EQ(compareColours(7, 7), std::make_pair(textColourYellow, textColourYellow));
}

TEST_F(Compare, RowsInLabelOrderEachComparedOnItsOwnField) {
  ComparePanel p = build();
  EXPECT_FALSE(p.shown());
  Boxer a = boxer("Lou", "Marsh", 1, 1);  // 1..14 in label order
  Boxer b = boxer("Ray", "Stone", 4, 1);
  b.Chin = 20;   // row 3: right better
  b.Cuts = 1;    // row 4, "Cut Resistance": left better
  b.Toughness = 14;
  p.show(a, b);
  EXPECT_TRUE(p.shown());
  const char* labels[] = {"- Accuracy -", "- Awareness -",    "- Chin -",    "- Cut Resistance -", "- Defence -",
                          "- Determination -", "- Dodging -", "- Footwork -", "- Hand Speed -", "- Intelligence -",
                          "- Recovery -", "- Stamina -",      "- Strength -", "- Toughness -"};
  for (int r = 0; r < compareRows; ++r) {
    EXPECT_EQ(p.label[r]->text(), labels[r]);
    EXPECT_EQ(p.label[r]->color, textColourWhite);
    EXPECT_EQ(p.leftValue[r]->text(), std::to_string(r + 1)) << labels[r];
    // Rows count from 0 here, so these are the chin (3 against 20) and the cuts (4 against 1).
    // They differ in opposite directions, which catches a panel that favours one side or compares
    // a neighbouring field.
    const bool differs = r == 2 || r == 3;
    if (!differs) {
      EXPECT_EQ(p.rightValue[r]->text(), std::to_string(r + 1));
      EXPECT_EQ(p.leftValue[r]->color, textColourYellow) << labels[r];
      EXPECT_EQ(p.rightValue[r]->color, textColourYellow) << labels[r];
    }
    // The left value ends left of the label, the right one starts right of it.
    EXPECT_LE(p.leftValue[r]->bounds().right(), p.label[r]->bounds().x);
    EXPECT_GE(p.rightValue[r]->bounds().x, p.label[r]->bounds().right());
  }
  EXPECT_EQ(p.rightValue[2]->text(), "20");
  EXPECT_EQ(p.leftValue[2]->color, textColourRed);
  EXPECT_EQ(p.rightValue[2]->color, textColourGreen);
  EXPECT_EQ(p.rightValue[3]->text(), "1");
  EXPECT_EQ(p.leftValue[3]->text(), "4");
  EXPECT_EQ(p.leftValue[3]->color, textColourGreen);
  EXPECT_EQ(p.rightValue[3]->color, textColourRed);

  // Names without the champion mark, each side against the centre line.
  EXPECT_EQ(p.leftTitle->text(), "1. Lou Marsh");
  EXPECT_EQ(p.leftBorn->text(), "Born 9.11.1990 (Age 24). W0(0)-L0(0)-D0");
  EXPECT_EQ(p.rightTitle->text(), "4. Ray Stone");
  // The visible area need not start at x 0, so the centre is measured from its own left edge.
  const float cx = engine.visibleRect().x + engine.visibleRect().w / 2;
  for (Text* t : {p.leftTitle, p.leftBorn}) EXPECT_LE(t->bounds().right(), cx);
  for (Text* t : {p.rightTitle, p.rightBorn}) EXPECT_GE(t->bounds().x, cx);
  EXPECT_EQ(p.leftTitle->color, textColourWhite);
  EXPECT_EQ(p.rightBorn->color, textColourYellow);

  // Shown again with the sides swapped, everything follows.
  p.show(b, a);
  // The same panel object is filled again, so a colour left over from the first showing would be
  // caught: the left chin was red and must now be green.
  EXPECT_EQ(p.leftTitle->text(), "4. Ray Stone");
  EXPECT_EQ(p.leftValue[2]->color, textColourGreen);
  EXPECT_EQ(p.leftValue[3]->text(), "1");
}

TEST_F(Compare, WhileShownOnlyBackTakesATouch) {
  ComparePanel p = build();
  int backs = 0;
  // The handler hides the panel itself; the test then reads both the count and the panel's state,
  // so a touch that arrives twice shows as well.
  onButton(owner, p.back, [&](int) {
    ++backs;
    p.hide();
  });
  engine.tap(640, 300);
  EXPECT_EQ(touchesBelow, 1) << "hidden, the panel takes nothing";
  p.show(boxer("Lou", "Marsh", 1, 1), boxer("Ray", "Stone", 2, 3));
  engine.tap(640, 300);
  // A tap right on a label, in case a text lets through what the panel's ground holds back.
  engine.tap(p.label[5]->x, p.label[5]->y);
  EXPECT_EQ(touchesBelow, 1);
  EXPECT_EQ(backs, 0);
  const Rect b = p.back.image->bounds();
  engine.tap(b.x + b.w / 2, b.y + b.h / 2);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(p.shown());
  // The count goes from 1 to 2, which shows that hiding gives the touches back to the view and
  // that the tap on the button did not leak through to it.
  engine.tap(640, 300);
  EXPECT_EQ(touchesBelow, 2);
}

TEST_F(Compare, LongNamesReadOnEveryDisplayShape) {
  Boxer a = boxer("Maximilian-Alexander", "Featherstonehaugh-Montgomery", 100, 1);
  // Two-digit dates and three-digit records make the line under each name about as long as it can
  // get, with both boxers alike so that each side is put to the test.
  a.BirthDay = 28, a.BirthMonth = 12, a.Wins = 120, a.KOs = 100, a.Losses = 110, a.KOLosses = 100, a.Draws = 100;
  Boxer b = a;
  b.Ranking = 99;
  for (const auto& shape : gm::testing::kDisplayShapes) {
    const Rect v = shape.visible();
    // Must come before build(), which lays the panel out for the visible area of that moment.
    gm::testing::useDisplay(engine, shape);
    ComparePanel p = build();
    p.show(a, b);
    for (auto& f : gm::testing::layoutFaults(engine)) ADD_FAILURE() << f << " (" << shape.name << ")";
    EXPECT_LE(p.back.image->bounds().bottom(), v.bottom());
  }
}

// The art under each row's label is one calm ground: nothing runs through a
// label (a rule down the middle once cut "- Cut Resis|tance -" in two), while
// the gold rule still parts the two title lines.
TEST_F(Compare, TheCentreRuleRunsBetweenTheTitlesAndNotThroughTheLabels) {
  // One width with three heights, from 960 down to 591, as the art may be placed differently
  // against the rows on each.
  for (Rect v : {Rect{0, 1, 1280, 960}, Rect{0, 121, 1280, 720}, Rect{0, 185.5f, 1280, 591}}) {
    engine.setVisibleRect(v);
    ComparePanel p = build();
    p.show(boxer("Lou", "Marsh", 1, 1), boxer("Ray", "Stone", 4, 3));
    const auto art = renderFrame(engine, false);
    ASSERT_TRUE(art);
    auto channels = [&](int x, int y) {
      // Splits a packed colour into red, green and blue: 0x00FF8000 gives 255, 128 and 0.
      const uint32_t c = art->at(x, y);
      return std::array<int, 3>{static_cast<int>((c >> 16) & 0xff), static_cast<int>((c >> 8) & 0xff),
                                static_cast<int>(c & 0xff)};
    };
    for (Text* label : p.label) {
      const Rect a = label->drawnArea();
      const int x0 = static_cast<int>(a.x), x1 = static_cast<int>(a.right());
      const int y0 = static_cast<int>(a.y), y1 = static_cast<int>(a.bottom());
      // First the mean colour of the label's area, then the pixel furthest from it in a single
      // channel. On a ground of 30, a thin line of 90 barely moves the mean and departs by nearly
      // 60, well over the limit of 24.
      std::array<double, 3> mean{};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int k = 0; k < 3; ++k) mean[k] += channels(x, y)[k];
      // The cast comes before the multiplication, so the pixel count and the division are in
      // floating point.
      for (double& m : mean) m /= static_cast<double>(x1 - x0) * (y1 - y0);
      double departure = 0;
      int at = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int k = 0; k < 3; ++k)
            if (std::abs(channels(x, y)[k] - mean[k]) > departure) departure = std::abs(channels(x, y)[k] - mean[k]), at = x;
      EXPECT_LT(departure, 24) << label->text() << " at x " << at << " (" << v.h << ")";
    }
    // Between the two title lines the rule is gold: far more red than blue.
    const Rect title = p.leftTitle->drawnArea();
    // One pixel on the centre line, at half the height of the left title. A grey would give a
    // difference near 0, while a gold of 200, 160, 60 gives 140.
    const auto rule = channels(static_cast<int>(v.x + v.w / 2), static_cast<int>(title.y + title.h / 2));
    EXPECT_GT(rule[0] - rule[2], 40) << v.h;
  }
}
