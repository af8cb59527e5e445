/*
 * Checks the statistics card in its two forms, the general one with page buttons and the one
 * opened from the stable choice, which may offer a contract. A test edits a boxer through ranked,
 * points handover().statsIndex at that ranking, and only then shows the scene, which reads the
 * index to find its boxer. Buttons are then tapped to see which scene follows and which handover
 * values survive. The last two tests expect the process to stop on an index that is out of range
 * or of the wrong kind.
 */
#include <gtest/gtest.h>

#include "../support/layout.h"
#include "../support/world_screens.h"
#include "../support/display_shapes.h"
#include "../support/full_history.h"
#include "rules/boxer_text.h"

using namespace gm;
using gm::testing::WorldScreens;

namespace {
struct StatsCard : WorldScreens {
  void SetUp() override {
    WorldScreens::SetUp();
    standIn({"scripts.game", "scripts.show_stable", "scripts.offer_contract", "scripts.stable_choice"});
  }
  // Searches the whole display tree and asks shownOnScreen as well, since a belt image that is
  // present but hidden must not count.
  bool beltShown() {
    bool shown = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      if (auto img = dynamic_cast<const Image*>(&o); img && img->path() == "images/world_title_belt.png")
        shown = shown || img->shownOnScreen();
    });
    return shown;
  }
  // A full history: a knock-out at 2:05, a points win, a title note.
  void giveHistory(Boxer& b) { gm::testing::giveFullHistory(b); }
};
}  // namespace

TEST_F(StatsCard, ShowsTheBoxerRankedStatsIndex) {
  Boxer& b = ranked(37);
  b.EmotionOverall = 3;
  // A fraction on purpose: 87.5 must appear as 88%, so cutting off the decimals would fail.
  b.Energy = 87.5;
  handover().statsIndex = StatsIndex::ranking(37);
  show("scripts.show_stats");
  EXPECT_TRUE(s->hasText(formatBoxerName(b)));
  EXPECT_TRUE(s->hasText(formatBornLine(b)));
  EXPECT_TRUE(s->hasText("Satisfied"));
  EXPECT_TRUE(s->hasText("88%"));
  EXPECT_TRUE(s->hasText("Record (Last 5 Matches)"));
  EXPECT_TRUE(s->hasText("Cut Resistance:"));
  EXPECT_TRUE(s->hasText(std::to_string(b.Cuts)));
  EXPECT_FALSE(beltShown());
  // A boxer without bouts: five empty rows.
  int emptyDates = 0;
  // A history entry without a bout has zero for day, month and year and is printed as "0.0.0". The
  // five rows of the record therefore give five such dates.
  for (auto& t : s->texts()) emptyDates += t == "0.0.0";
  EXPECT_EQ(emptyDates, 5);
}

TEST_F(StatsCard, TheChampionHasTheBeltAndNoMark) {
  handover().statsIndex = StatsIndex::ranking(1);
  show("scripts.show_stats");
  EXPECT_TRUE(beltShown());
  // The expected line is put together by hand from rank and name, so a mark added to the name
  // would not slip into the expectation.
  const Boxer& c = ranked(1);
  EXPECT_TRUE(s->hasText("1. " + c.FirstName + " " + c.Surname));
  for (auto& t : s->texts()) EXPECT_EQ(t.find("(c)"), std::string::npos) << t;
}

TEST_F(StatsCard, HistoryRowsNewestFirst) {
  Boxer& b = ranked(12);
  // Secs is given as text to keep its leading zero: 2 and "05" print as 2:05. An untouched entry
  // prints as 0:0, which is checked at the end.
  HistoryEntry ko;
  ko.Opponent = "Dean Rourke", ko.WinLoss = "Win", ko.ResultType = "KO", ko.Round = 4, ko.Mins = 2;
  ko.Secs = std::string("05"), ko.Day = 25, ko.Month = 4, ko.Year = 2015;
  // Copied from the knock-out, so the win, April and 2015 carry over; just the fields that differ
  // are set again. Day 18 makes it the older bout.
  HistoryEntry pts = ko;
  pts.Opponent = "Luis Ortega", pts.ResultType = "Pts", pts.Round = 10, pts.Mins = 3, pts.Secs = std::string("00");
  pts.Day = 18;
  // Index 1 is the newest bout and belongs in the top row; index 2 comes below it.
  b.History[1] = ko;
  b.History[2] = pts;
  handover().statsIndex = StatsIndex::ranking(12);
  show("scripts.show_stats");
  // Rows three to five share the text "0.0.0". Whichever of them is found, it must lie below both
  // filled rows.
  const float row1 = textAt("25.4.2015").second, row2 = textAt("18.4.2015").second, row3 = textAt("0.0.0").second;
  ASSERT_GT(row1, 0);
  EXPECT_LT(row1, row2);
  EXPECT_LT(row2, row3);
  // The cells of each row stand on its line.
  for (const char* t : {"Dean Rourke", "KO", "4", "2:05"}) {
    // A short text such as "4" may stand elsewhere on the card too, so it is enough that one match
    // has its vertical centre within 2 units of the first row's.
    bool onRow = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto txt = dynamic_cast<const Text*>(&o);
      if (txt && txt->text() == t && std::abs(o.bounds().y + o.bounds().h / 2 - row1) < 2) onRow = true;
    });
    EXPECT_TRUE(onRow) << t;
  }
  EXPECT_TRUE(s->hasText("Pts"));
  EXPECT_TRUE(s->hasText("3:00"));
  EXPECT_TRUE(s->hasText("0:0"));
}

TEST_F(StatsCard, PageButtonsOpenTheirPage) {
  handover().statsIndex = StatsIndex::ranking(88);
  // Starts from another page than the one tapped, so pageStart 51 can only come from the button.
  // The statsIndex must still name rank 88 afterwards.
  handover().pageStart = 81;
  show("scripts.show_stats");
  ASSERT_TRUE(s->tap("Rank\n51-60"));
  EXPECT_EQ(s->scene(), "scripts.display_rankings");
  EXPECT_EQ(handover().pageStart, 51);
  EXPECT_TRUE(s->hasText("51."));
  EXPECT_TRUE(s->hasText("60."));
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(88));
}

TEST_F(StatsCard, LastButtonFollowsPreviousScreen) {
  struct Case {
    PreviousScreen previous;
    const char* label;
    const char* target;
  };
  // ShowStable is the one value here that turns the last button into "Stable"; the other three
  // lead to the main menu.
  for (Case c : {Case{PreviousScreen::DisplayRankings, "Main\nMenu", "scripts.game"},
                 Case{PreviousScreen::ShowStable, "Stable", "scripts.show_stable"},
                 Case{PreviousScreen::MidGameContractOffer, "Main\nMenu", "scripts.game"},
                 Case{PreviousScreen::Start, "Main\nMenu", "scripts.game"}}) {
    handover().previousScreen = c.previous;
    handover().statsIndex = StatsIndex::ranking(5);
    show("scripts.show_stats");
    EXPECT_EQ(countButtons(c.label), 1) << previousScreenName(c.previous);
    // Ten page buttons, for ranks 1 to 100 in tens, and the last button.
    EXPECT_EQ(s->buttons().size(), 11u);
    ASSERT_TRUE(s->tap(c.label));
    EXPECT_EQ(s->scene(), c.target) << previousScreenName(c.previous);
    EXPECT_EQ(handover().previousScreen, c.previous);
  }
}

TEST_F(StatsCard, StableChoiceCardOffersAContractOnlyWhenItMay) {
  // Positions are measured against the visible area, not against a fixed centre such as 640.
  const Rect v = s->engine.visibleRect();
  handover().statsIndex = StatsIndex::ranking(97);
  show("scripts.stable_choice_stats");
  EXPECT_TRUE(s->hasText("100%"));
  EXPECT_EQ(countButtons("Offer\nContract"), 1);
  EXPECT_EQ(countButtons("Back"), 1);
  auto offer = buttonsLabelled("Offer\nContract"), back = buttonsLabelled("Back");
  // "Back" stands 120 to the right of the offer and the pair is centred, so each button is 60 from
  // the middle.
  EXPECT_NEAR(back[0].x - offer[0].x, 120, 0.5);
  EXPECT_NEAR((back[0].x + offer[0].x) / 2, v.x + v.w / 2, 0.5);
  ASSERT_TRUE(s->tap("Offer\nContract"));
  EXPECT_EQ(s->scene(), "scripts.offer_contract");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(97));

  // Signed already, or a full stable: "Back" alone at the centre.
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 is a boxer already signed while the stable has room; variant 1 is a free boxer and
    // a stable of three. Each has one reason to refuse the offer, so both conditions are tested
    // separately. The count is set without filling the places in stableFighter.
    world().player.stableFighters = variant == 0 ? 1 : 3;
    ranked(97).PlayerStable = variant == 0 ? 1 : 0;
    show("scripts.stable_choice_stats");
    EXPECT_EQ(countButtons("Offer\nContract"), 0);
    back = buttonsLabelled("Back");
    ASSERT_EQ(back.size(), 1u);
    // Without its neighbour the button moves from 60 right of the centre onto it.
    EXPECT_NEAR(back[0].x, v.x + v.w / 2, 0.5);
    ASSERT_TRUE(s->tap("Back"));
    EXPECT_EQ(s->scene(), "scripts.stable_choice");
  }
}

TEST_F(StatsCard, FullCardIsReadableOnEveryDisplayShape) {
  // Rank 1 brings the belt onto the card, so it is laid out together with the long name and the
  // filled history.
  Boxer& b = ranked(1);
  giveHistory(b);
  b.FirstName = "Maximilian-Alexander";
  b.Surname = "Featherstonehaugh-Montgomery";
  b.EmotionOverall = 0;
  handover().statsIndex = StatsIndex::ranking(1);
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s->engine, shape);
    for (const char* scene : {"scripts.show_stats", "scripts.stable_choice_stats"}) {
      show(scene);
      for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (" << scene << ", " << shape.name << ")";
    }
  }
}

TEST_F(StatsCard, AStatsIndexOutsideTheTableStops) {
  // The nearest values on either side of the valid range 1 to 100.
  for (int bad : {0, 101}) {
    handover().statsIndex = StatsIndex::ranking(bad);
    // EXPECT_DEATH runs the call in a child process, so the stop doesn't end the test and the loop
    // can go on. The text is a pattern matched against the child's error output.
    EXPECT_DEATH(s->go("scripts.show_stats"), "statsIndex " + std::to_string(bad) + " is not a ranking 1..100");
    EXPECT_DEATH(s->go("scripts.stable_choice_stats"), "statsIndex " + std::to_string(bad) + " is not a ranking");
  }
}

// Every screen that reads statsIndex stops when it holds the other kind, and
// shows the start-up value as either.
TEST_F(StatsCard, AStatsIndexOfTheWrongKindStops) {
  handover().bookIndex = 45;
  // These scenes look the boxer up by ranking; the two in the second loop look him up by licence.
  const char* const byRanking[] = {"scripts.show_stats",          "scripts.stable_choice_stats",
                                   "scripts.offer_contract",      "scripts.mid_game_offer_contract",
                                   "scripts.mid_game_contract_agent", "scripts.stable_book_match",
                                   "scripts.stable_match_negotiate", "scripts.stable_stable_match_negotiate"};
  for (const char* scene : byRanking) {
    // The number 40 would be a valid ranking, so it is the kind alone that stops the scene.
    handover().statsIndex = StatsIndex::licence(40);
    EXPECT_DEATH(s->go(scene), "statsIndex holds a licence, not a ranking") << scene;
    // The default value has to open the scene normally, which shows that the stop above came from
    // the index and not from the rest of the set-up.
    handover().statsIndex = StatsIndex{};
    EXPECT_TRUE(s->go(scene)) << scene;
  }
  for (const char* scene : {"scripts.stable_show_contract", "scripts.stable_training"}) {
    // The reverse case: the same number, now as a ranking, for scenes that need a licence.
    handover().statsIndex = StatsIndex::ranking(40);
    EXPECT_DEATH(s->go(scene), "statsIndex holds a ranking, not a licence") << scene;
    handover().statsIndex = StatsIndex{};
    EXPECT_TRUE(s->go(scene)) << scene;
  }
}
