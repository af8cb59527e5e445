/*
 * Checks the ranking table, which shows the hundred places ten to a page. handover().pageStart
 * picks the page when the scene is entered, and the page then stays a picture of the world at that
 * moment until it is entered again. The tests change the world, show the page, and read its texts
 * or tap its buttons. Leaving through a row passes on statsIndex, which names the boxer, while
 * previousScreen tells the next scene where to return.
 */
#include <gtest/gtest.h>

#include <set>

#include "../support/world_screens.h"
#include "rules/boxer_text.h"
#include "../support/layout.h"
#include "../support/display_shapes.h"

using namespace gm;
using gm::testing::WorldScreens;

namespace {
// Entry k - 1 belongs to page k, whose first place is 10 * (k - 1) + 1: entry 3 is page 4 and
// starts at 31. The line breaks are part of the labels.
const char* const pageLabels[] = {"Rank\n1-10",  "Rank\n11-20", "Rank\n21-30", "Rank\n31-40", "Rank\n41-50",
                                  "Rank\n51-60", "Rank\n61-70", "Rank\n71-80", "Rank\n81-90", "Rank\n91-100"};

struct RankingPages : WorldScreens {
  void SetUp() override {
    WorldScreens::SetUp();
    // "scripts.show_stats" stays out of the list, since a test below reads the boxer's name from
    // the card it shows.
    standIn({"scripts.game", "scripts.stable_full", "scripts.mid_game_contract_agent", "scripts.show_stable"});
  }
  // The ranking texts shown, in order.
  std::vector<std::string> rankTexts() {
    // A ranking text ends in a dot and has no space: "17." is kept, a sentence is not. Empty texts
    // are skipped first, because back() needs a character.
    std::vector<std::string> out;
    for (auto& t : s->texts())
      if (!t.empty() && t.back() == '.' && t.find(' ') == std::string::npos) out.push_back(t);
    return out;
  }
};
}  // namespace

TEST_F(RankingPages, EveryPageListsTenPlacesAndOnlyTheChampionCarriesTheMark) {
  handover().pageStart = 1;
  show("scripts.display_rankings");
  // Summed over all ten pages, so a mark repeated on a later page would fail as well as a missing
  // one.
  int marks = 0;
  for (int k = 1; k <= 10; ++k) {
    // The first round taps the button of the page already open, which must stay on this scene.
    ASSERT_TRUE(s->tap(pageLabels[k - 1]));
    ASSERT_EQ(s->scene(), "scripts.display_rankings");
    EXPECT_EQ(handover().pageStart, 10 * (k - 1) + 1);
    std::vector<std::string> expected;
    for (int r = 10 * (k - 1) + 1; r <= 10 * k; ++r) {
      expected.push_back(std::to_string(r) + ".");
      const Boxer& b = ranked(r);
      EXPECT_TRUE(s->hasText(b.FirstName + " " + b.Surname + (r == 1 ? " (c)" : ""))) << r;
      EXPECT_TRUE(s->hasText(formatFightRecord(b))) << r;
    }
    EXPECT_EQ(rankTexts(), expected);
    EXPECT_EQ(countButtons("Stats"), 10);
    for (const char* l : pageLabels) EXPECT_EQ(countButtons(l), 1);
    EXPECT_EQ(countButtons("Main\nMenu"), 1);
    for (auto& t : s->texts()) marks += t.find("(c)") != std::string::npos;
  }
  EXPECT_EQ(marks, 1);
}

TEST_F(RankingPages, OfferContractOnlyForAnUnbookedFreeAgent) {
  // Rookie zone boxers are free agents; one of them is booked into a bout,
  // and one boxer higher up is out of contract.
  ranked(97).MatchBooked = 1;
  ranked(93).ContractExpired = 1;
  ranked(93).MatchBooked = 0;
  handover().pageStart = 91;
  show("scripts.display_rankings");
  std::set<int> offered;
  // Offer buttons all carry the same label, so each is matched to its row by height, with less
  // than 2 units of difference allowed.
  for (auto& b : buttonsLabelled("Offer Contract")) {
    // The row of the button is the ranking text on its line.
    for (int r = 91; r <= 100; ++r)
      if (std::abs(textAt(std::to_string(r) + ".").second - b.y) < 2) offered.insert(r);
  }
  // The rule written out: the contract has expired and the boxer is not booked.
  std::set<int> expected;
  for (int r = 91; r <= 100; ++r)
    if (ranked(r).ContractExpired == 1 && ranked(r).MatchBooked != 1) expected.insert(r);
  EXPECT_EQ(offered, expected);
  // These three rows are pinned by name, so that two empty sets cannot pass as equal.
  EXPECT_TRUE(expected.count(93));
  EXPECT_FALSE(expected.count(97));
  EXPECT_TRUE(expected.count(100));

  // A boxer under a running contract shows none, whoever manages him.
  handover().pageStart = 1;
  ranked(4).PlayerStable = 1;
  show("scripts.display_rankings");
  EXPECT_EQ(countButtons("Offer Contract"), 0);
}

TEST_F(RankingPages, OfferContractGoesToTheAgentOrToTheFullStableNotice) {
  handover().pageStart = 91;
  // 42 is no row of this page, so it is plain afterwards whether the tap overwrote statsIndex or
  // left it alone.
  handover().statsIndex = StatsIndex::ranking(42);
  handover().previousScreen = PreviousScreen::ShowStable;
  show("scripts.display_rankings");
  auto offers = buttonsLabelled("Offer Contract");
  ASSERT_FALSE(offers.empty());
  const ButtonInfo last = offers.back();  // ranking 100
  s->tapAt(last.x, last.y);
  EXPECT_EQ(s->scene(), "scripts.mid_game_contract_agent");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(100));
  EXPECT_EQ(handover().previousScreen, PreviousScreen::ShowStable);

  // With three boxers signed the offer still shows, leads to the notice and
  // leaves statsIndex alone.
  world().player.stableFighters = 3;
  handover().statsIndex = StatsIndex::ranking(42);
  show("scripts.display_rankings");
  // The page was built again, so its buttons are looked up again.
  offers = buttonsLabelled("Offer Contract");
  ASSERT_FALSE(offers.empty());
  s->tapAt(offers.back().x, offers.back().y);
  EXPECT_EQ(s->scene(), "scripts.stable_full");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(42));
  EXPECT_EQ(handover().previousScreen, PreviousScreen::ShowStable);
}

TEST_F(RankingPages, StatsOpensTheCardOfThatRowAndMainMenuKeepsThePage) {
  handover().pageStart = 31;
  show("scripts.display_rankings");
  auto stats = buttonsLabelled("Stats");
  ASSERT_EQ(stats.size(), 10u);
  // Index 4 is the fifth row: 31 + 4 = 35.
  s->tapAt(stats[4].x, stats[4].y);
  EXPECT_EQ(s->scene(), "scripts.show_stats");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(35));
  EXPECT_EQ(handover().previousScreen, PreviousScreen::DisplayRankings);
  EXPECT_TRUE(s->hasText(formatBoxerName(ranked(35))));

  handover().pageStart = 61;
  show("scripts.display_rankings");
  ASSERT_TRUE(s->tap("Main\nMenu"));
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 61);
}

TEST_F(RankingPages, TheCurrentPageButtonRebuildsFromTheWorldAsItStands) {
  handover().pageStart = 1;
  show("scripts.display_rankings");
  Boxer& third = ranked(3);
  // Kept as a string, because third is a reference and the record it gives changes below.
  const std::string before = formatFightRecord(third);
  EXPECT_TRUE(s->hasText(before));
  third.Wins += 5;
  third.KOs += 2;
  EXPECT_TRUE(s->hasText(before)) << "the page changed in place";
  // Tapping the open page's own button enters the scene again, and only then do the new numbers
  // appear.
  ASSERT_TRUE(s->tap("Rank\n1-10"));
  EXPECT_EQ(s->scene(), "scripts.display_rankings");
  EXPECT_TRUE(s->hasText(formatFightRecord(third)));
}

TEST_F(RankingPages, PagesAreReadableOnEveryDisplayShape) {
  // Long names are the hardest case for the name column.
  ranked(1).FirstName = "Maximilian-Alexander";
  ranked(1).Surname = "Featherstonehaugh-Montgomery";
  ranked(1).Wins = 188, ranked(1).KOs = 120, ranked(1).Losses = 33, ranked(1).KOLosses = 12, ranked(1).Draws = 14;
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s->engine, shape);
    // Page 1 holds the long name and the "(c)" mark; page 91 holds the free agents with their
    // additional "Offer Contract" buttons.
    for (int start : {1, 91}) {
      handover().pageStart = start;
      show("scripts.display_rankings");
      for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (page " << start << ", " << shape.name << ")";
    }
  }
}

TEST_F(RankingPages, APageStartOutsideTheTableStops) {
  // Valid starts are 1, 11 and so on up to 91. 92 lies inside the table but begins no page; 101
  // and -9 keep the step of ten but fall just outside it.
  for (int bad : {0, 92, 101, -9}) {
    handover().pageStart = bad;
    // The death test runs the call in a child process, so this session survives for the next
    // value.
    EXPECT_DEATH(s->go("scripts.display_rankings"), "pageStart " + std::to_string(bad) + " does not start a page");
  }
}

// From the hub and back, as a player goes: the ranking always opens on its
// first page, the records and the manager's statistics return with "Back".
TEST_F(RankingPages, FromTheHubAndBack) {
  show("scripts.game");
  // A value other than 1, so that opening on the first page proves the hub has reset it.
  handover().pageStart = 71;
  ASSERT_TRUE(s->tap("Rankings"));
  EXPECT_EQ(s->scene(), "scripts.display_rankings");
  EXPECT_TRUE(s->hasText(ranked(1).FirstName + " " + ranked(1).Surname + " (c)"));
  ASSERT_TRUE(s->tap("Rank\n41-50"));
  ASSERT_TRUE(s->tap("Main\nMenu"));
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_EQ(handover().pageStart, 41);
  for (const char* command : {"Records", "Manager\nStats"}) {
    ASSERT_TRUE(s->tap(command)) << command;
    ASSERT_TRUE(s->tap("Back")) << command;
    EXPECT_EQ(s->scene(), "scripts.game");
    // pageStart was 41 before "Records" was tapped, so the 1 must have been written on the way
    // there and back.
    EXPECT_EQ(handover().pageStart, 1);
  }
}
