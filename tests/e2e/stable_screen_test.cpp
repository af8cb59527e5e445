/*
 * Drives the stable screen and the notice for a full stable by tapping buttons and reading back
 * the texts, buttons and images on display. A test first puts boxers into the world with
 * signRanked, then opens the scene with show, and calls show again after changing the world so
 * that the rows reflect the change. What one scene passes to the next is checked in handover():
 * statsIndex, previousScreen and pageStart. The last test switches display shapes and looks for
 * layout faults.
 */
#include <gtest/gtest.h>

#include "stable_fixture.h"
#include "../support/display_shapes.h"

using namespace gm;
using gm::testing::StableScreens;

namespace {
struct StableScreen : StableScreens {
  void SetUp() override {
    StableScreens::SetUp();
    standIn({"scripts.stable_match_negotiate", "scripts.stable_stable_match_negotiate", "scripts.mid_game_contract_agent"});
  }
  // Counts the four row labels over the whole screen and leaves "Back" out. A boxer free to be
  // booked adds 4, one with a next fight adds 3, an empty row adds 0.
  int rowButtons() {
    int n = 0;
    for (const char* l : {"Stats", "Training", "Contract", "Book\nMatch"}) n += countButtons(l);
    return n;
  }
};
}  // namespace

TEST_F(StableScreen, AnEmptyStableShowsThreeEmptyRowsAndOnlyBack) {
  show("scripts.show_stable");
  int dashes = 0;
  for (auto& t : s->texts()) dashes += t == "-";
  // Three empty rows with a dash under each of Rank, Name and Age: 3 x 3 = 9.
  EXPECT_EQ(dashes, 9);
  EXPECT_EQ(rowButtons(), 0);
  EXPECT_EQ(countButtons("Back"), 1);
  for (const char* h : {"Rank", "Name", "Age"}) EXPECT_TRUE(s->hasText(h)) << h;
}

TEST_F(StableScreen, RowsStayInTheirPlacesAndBookMatchOnlyWithoutANextFight) {
  const int l = signRanked(40, 1);
  // Moved to the middle place, between two empty ones.
  std::swap(world().player.stableFighter[1], world().player.stableFighter[2]);
  // A reference into the world, not a copy: setting NextFightOpponent through it below is what the
  // next show draws from.
  Boxer& b = world().boxer[l];
  show("scripts.show_stable");
  const std::string name = b.FirstName + " " + b.Surname;
  // Compares the complete line from left to right, so a missing cell, an extra one or a changed
  // order fails. The number in front is the ranking, 40, not the stable place.
  EXPECT_EQ(lineOf(name), (std::vector<std::string>{"40.", name, std::to_string(b.Age), "Stats", "Training",
                                                    "Contract", "Book\nMatch"}));
  // The first and third rows are empty, above and below him.
  const float y = textAt(name).second;
  // Heights of the visible dashes in the order walk meets them. The front and back checks below
  // rely on the upper row being met before the lower one.
  std::vector<float> dashRows;
  walk(s->engine.root(), [&](const DisplayObject& o) {
    auto t = dynamic_cast<const Text*>(&o);
    if (t && t->shownOnScreen() && t->text() == "-") dashRows.push_back(o.bounds().y);
  });
  // Two empty rows of three dashes give 6; fewer would also make front() and back() unusable,
  // hence the ASSERT.
  ASSERT_EQ(dashRows.size(), 6u);
  EXPECT_LT(dashRows.front(), y);
  EXPECT_GT(dashRows.back(), y);
  EXPECT_EQ(rowButtons(), 4);

  // What matters here is that the value differs from noBoxer: "Book\nMatch" goes and 4 buttons
  // become 3. Setting noBoxer again brings it back.
  b.NextFightOpponent = world().rankingSlot[44];
  show("scripts.show_stable");
  EXPECT_EQ(rowButtons(), 3);
  EXPECT_EQ(countButtons("Book\nMatch"), 0);
  b.NextFightOpponent = noBoxer;
  show("scripts.show_stable");
  EXPECT_EQ(countButtons("Book\nMatch"), 1);
}

TEST_F(StableScreen, TheChampionHasNoMarkHere) {
  signRanked(1, 1);
  show("scripts.show_stable");
  EXPECT_TRUE(s->hasText("1."));
  for (auto& t : s->texts()) EXPECT_EQ(t.find("(c)"), std::string::npos) << t;
}

TEST_F(StableScreen, APlaceHoldingNoLicenceIsShownEmpty) {
  signRanked(30, 1);
  world().player.stableFighter[3] = 0;
  show("scripts.show_stable");
  // One signed boxer gives 4 buttons, and the two places without a licence give 2 x 3 = 6 dashes.
  EXPECT_EQ(rowButtons(), 4);
  int dashes = 0;
  for (auto& t : s->texts()) dashes += t == "-";
  EXPECT_EQ(dashes, 6);
}

TEST_F(StableScreen, EachButtonHandsOverWhatItsScreenExpects) {
  const int l = signRanked(40, 1);
  ASSERT_NE(l, 40) << "the licence and the ranking must differ to tell them apart";
  const std::string name = world().boxer[l].FirstName + " " + world().boxer[l].Surname;
  // "Stats" has to stay the last case, because the steps after the loop start from the statistics
  // card it opens.
  struct Case {
    const char* button;
    const char* scene;
    StatsIndex statsIndex;
  } cases[] = {{"Training", "scripts.stable_training", StatsIndex::licence(l)},
               {"Contract", "scripts.stable_show_contract", StatsIndex::licence(l)},
               {"Book\nMatch", "scripts.stable_book_match", StatsIndex::ranking(40)},
               {"Stats", "scripts.show_stats", StatsIndex::ranking(40)}};
  for (const Case& c : cases) {
    // Reset for each case, so that a ShowStable left by an earlier tap can't hide a change.
    // "Stats" alone is expected to overwrite it.
    handover().previousScreen = PreviousScreen::DisplayRankings;
    show("scripts.show_stable");
    ASSERT_TRUE(tapOnLineOf(name, c.button)) << c.button;
    EXPECT_EQ(s->scene(), c.scene) << c.button;
    EXPECT_EQ(handover().statsIndex, c.statsIndex) << c.button;
    EXPECT_EQ(handover().previousScreen,
              std::string(c.button) == "Stats" ? PreviousScreen::ShowStable : PreviousScreen::DisplayRankings)
        << c.button;
  }
  // From the statistics card back to the stable, and "Back" to the hub.
  ASSERT_TRUE(s->tap("Stable"));
  EXPECT_EQ(s->scene(), "scripts.show_stable");
  // A value other than 1, so that the reset done by "Back" can be seen.
  handover().pageStart = 51;
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 1);
  EXPECT_EQ(handover().previousScreen, PreviousScreen::ShowStable);
}

TEST_F(StableScreen, ReachedFromTheHubAndFromAFullStablesContractOffer) {
  show("scripts.game");
  ASSERT_TRUE(s->tap("Stable"));
  EXPECT_EQ(s->scene(), "scripts.show_stable");

  // Ranks 97, 98 and 99 go into places 1 to 3, which fills the stable before an offer is tapped.
  for (int p = 1; p <= 3; ++p) signRanked(96 + p, p);
  handover().pageStart = 81;
  show("scripts.display_rankings");
  auto offers = buttonsLabelled("Offer Contract");
  ASSERT_FALSE(offers.empty());
  s->tapAt(offers.front().x, offers.front().y);
  ASSERT_EQ(s->scene(), "scripts.stable_full");
  EXPECT_TRUE(s->hasText("We're already managing three fighters. We don't have the resources to handle anybody "
                         "else at the moment."));
  EXPECT_TRUE(imageShown("images/delia_main_1.png"));
  EXPECT_TRUE(imageShown("images/delia_side_1.png"));
  s->tapAt(640, 200);
  EXPECT_EQ(s->scene(), "scripts.show_stable");
}

TEST_F(StableScreen, FitsEveryDisplayShape) {
  expectLayoutOnEveryShape("scripts.show_stable", "empty stable");
  for (int p = 1; p <= 3; ++p) signRanked(10 * p, p);
  // stableFighter holds licences, so it can index boxer directly; place 2 is the boxer ranked 20.
  // The overlong name tests the width of a row between two ordinary ones.
  Boxer& b = world().boxer[world().player.stableFighter[2]];
  b.FirstName = "Maximilian-Alexander";
  b.Surname = "Featherstonehaugh-Montgomery";
  expectLayoutOnEveryShape("scripts.show_stable", "full stable");
  // The notice's art overlaps by design; its text must fit.
  for (const auto& shape : gm::testing::kDisplayShapes) {
    // The shape is set before the scene is shown, so the notice is laid out for it.
    gm::testing::useDisplay(s->engine, shape);
    show("scripts.stable_full");
    // Keeps a fault when its message begins with "text" and doesn't mention an image; overlaps
    // that involve the art are dropped.
    for (auto& f : gm::testing::layoutFaults(s->engine))
      if (f.rfind("text", 0) == 0 && f.find(" image ") == std::string::npos) ADD_FAILURE() << f << " (notice)";
  }
}
