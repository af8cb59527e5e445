/*
 * Checks the panel that puts a fight offer to the player: whose belt shows, what the texts say and
 * where each part stands. A test builds the panel from a fixed specification, fills it with the
 * two boxers, the date and the cut, shows it, and then compares texts, colours and bounds. Most
 * layout checks are relative, such as above, left of or on the same row, so the panel may be moved
 * or resized without breaking them.
 */
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "model/boxer.h"
#include "ui/colours.h"
#include "ui/fight_offer_panel.h"

using namespace gm;

namespace {
struct OfferPanel : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};

  FightOfferPanel build() {
    // Lets a test build again and again, as the belt test does for each case, without the last
    // panel staying underneath. Panels from earlier builds must not be used afterwards.
    engine.sceneLayer().clear();
    Group& view = engine.sceneLayer().addGroup();
    FightOfferPanelSpec spec;
    spec.prompt = "These are the terms you are being offered for this match:";
    spec.ownBoxer = true;
    spec.leftButtons = {"Compare\nBoxers"};
    spec.rightButtons = {"Reject", "Negotiate/\nAccept"};
    return addFightOfferPanel(view, engine.visibleRect(), spec);
  }
};

Boxer boxer(const std::string& first, int ranking) {
  Boxer b;
  b.FirstName = first, b.Surname = "Hale", b.Ranking = ranking;
  b.BirthDay = 9, b.BirthMonth = 11, b.BirthYear = 1990, b.Age = 24;
  return b;
}

// Taken from the image's bounds, so the result does not depend on where the image is anchored.
float centreX(const Button& b) { return b.image->bounds().x + b.image->bounds().w / 2; }
float centreY(const Button& b) { return b.image->bounds().y + b.image->bounds().h / 2; }
}  // namespace

TEST_F(OfferPanel, TheBeltShowsForTheOtherBoxerOnlyWhenHeIsTheChampion) {
  struct Case {
    int otherRank, ownRank;
    // Whether the other boxer's belt is expected. The case of ranks 5 and 1 matters most: the
    // player's own boxer is the champion, and still neither belt may show.
    bool otherBelt;
  } cases[] = {{1, 5, true}, {5, 1, false}, {3, 9, false}};
  for (const Case& c : cases) {
    FightOfferPanel p = build();
    const Boxer other = boxer("Lou", c.otherRank), own = boxer("Ray", c.ownRank);
    p.fill(other, &own, "Saturday\n25.4.2015", "30%");
    p.show();
    EXPECT_EQ(p.other.belt->visible, c.otherBelt) << c.otherRank << " v " << c.ownRank;
    EXPECT_FALSE(p.own.belt->visible) << "the player's boxer never shows it, " << c.ownRank;
    EXPECT_EQ(p.other.title->text(), std::to_string(c.otherRank) + ". Lou Hale") << "no champion mark";
    EXPECT_EQ(p.own.title->text(), std::to_string(c.ownRank) + ". Ray Hale");
  }
}

TEST_F(OfferPanel, TermsFromTopToBottomWithTheStepsAroundTheCut) {
  FightOfferPanel p = build();
  EXPECT_FALSE(p.shown());
  const Boxer other = boxer("Lou", 47), own = boxer("Ray", 50);
  p.fill(other, &own, "Saturday\n25.4.2015", "30%");
  p.show();
  EXPECT_EQ(p.dateLabel->text(), "Date of\nFight: ");
  EXPECT_EQ(p.cutLabel->text(), "Your Cut\nof Purse: ");
  EXPECT_EQ(p.date->text(), "Saturday\n25.4.2015");
  EXPECT_EQ(p.date->color, textColourYellow);
  EXPECT_EQ(p.cut->color, textColourYellow);
  EXPECT_EQ(p.other.title->color, textColourWhite);
  EXPECT_EQ(p.other.born->color, textColourYellow);
  EXPECT_EQ(p.own.title->color, textColourWhite);
  EXPECT_EQ(p.own.born->color, textColourYellow);
  EXPECT_EQ(p.history.title->text(), "Record (Last 5 Matches)");

  // Top edges in the expected order down the screen. Each must be strictly less than the next, so
  // two parts starting at the same height fail, and the index in the message names the upper one
  // of the pair.
  const float order[] = {p.other.title->bounds().y, p.other.born->bounds().y, p.history.title->bounds().y,
                         p.prompt->bounds().y,       p.date->bounds().y,       p.cut->bounds().y,
                         p.own.title->bounds().y,    p.own.born->bounds().y,   p.buttons[0].image->bounds().y};
  for (size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_LT(order[i], order[i + 1]) << i;

  // -10 and -1 left of the cut, +1 and +10 right of it, on its row.
  ASSERT_EQ(p.cutSteps.size(), 4u);
  const int steps[] = {-10, -1, 1, 10};
  for (int i = 0; i < 4; ++i) {
    // A button's index is the change it stands for, sign included, so a handler can tell the four
    // apart by that number alone.
    EXPECT_EQ(p.cutSteps[i].index(), steps[i]);
    EXPECT_NEAR(centreY(p.cutSteps[i]), p.cut->bounds().y + p.cut->bounds().h / 2, 1) << steps[i];
  }
  EXPECT_LT(centreX(p.cutSteps[0]), centreX(p.cutSteps[1]));
  // Edges are compared here, not centres, so the inner buttons must also stay clear of the text of
  // the cut.
  EXPECT_LT(p.cutSteps[1].image->bounds().right(), p.cut->bounds().x);
  EXPECT_GT(p.cutSteps[2].image->bounds().x, p.cut->bounds().right());
  EXPECT_LT(centreX(p.cutSteps[2]), centreX(p.cutSteps[3]));
  // The labels stand left of every control of their row.
  EXPECT_LT(p.cutLabel->bounds().right(), p.cutSteps[0].image->bounds().x);
  EXPECT_LT(p.dateLabel->bounds().right(), p.date->bounds().x);

  // "Compare\nBoxers" at the bottom left; "Reject", then outermost "Negotiate/\nAccept", at the bottom right.
  ASSERT_EQ(p.buttons.size(), 3u);
  // The left group comes first in the list, then the right group from the inside outwards, so
  // index 0 is the one left button and index 2 the outermost right one.
  EXPECT_EQ(p.buttons[0].label->text(), "Compare\nBoxers");
  EXPECT_EQ(p.buttons[1].label->text(), "Reject");
  EXPECT_EQ(p.buttons[2].label->text(), "Negotiate/\nAccept");
  const Rect v = engine.visibleRect();
  EXPECT_LT(centreX(p.buttons[0]), v.x + v.w / 2);
  EXPECT_GT(centreX(p.buttons[1]), v.x + v.w / 2);
  EXPECT_GT(centreX(p.buttons[2]), centreX(p.buttons[1]));
  // The buttons share one row within a unit, even though two labels have two lines and "Reject"
  // has one.
  for (const Button& b : p.buttons) EXPECT_NEAR(centreY(b), centreY(p.buttons[0]), 1);
}
