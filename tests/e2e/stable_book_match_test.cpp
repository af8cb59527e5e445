/*
 * Checks the screen on which an opponent is picked for one of the player's boxers: which rankings
 * its two columns list, what a row shows, who can be booked and where a booking tap leads. Tests
 * shape the generated world first and then call open(), which hands over the boxer's ranking and
 * shows the scene. Results are read back from the visible texts and buttons by wording and
 * position, and from the world and handover values the scene leaves behind.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/boxer_text.h"
#include "stable_fixture.h"

using namespace gm;
using gm::testing::StableScreens;

namespace {
struct OpponentChoice : StableScreens {
  void SetUp() override {
    StableScreens::SetUp();
    // Rows of both columns stand level with each other, so without a split lineOf and tapOnLineOf
    // would mix a left row with the right row beside it.
    columnSplit = 640;
    standIn({"scripts.stable_match_negotiate", "scripts.stable_stable_match_negotiate"});
  }
  void open(int r) {
    handover().statsIndex = StatsIndex::ranking(r);
    show("scripts.stable_book_match");
  }
  // The rankings listed in the left and the right column, top to bottom.
  std::pair<std::vector<int>, std::vector<int>> columns() {
    // A ranking is recognised by its form, digits and a closing full stop, as in "41."; the digit
    // test also keeps std::stoi from throwing on other texts. The pairs hold y first, so sorting
    // gives screen order whatever order the walk meets the texts in.
    std::vector<std::pair<float, int>> left, right;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!t || !t->shownOnScreen() || t->text().size() < 2 || t->text().back() != '.') return;
      const std::string n = t->text().substr(0, t->text().size() - 1);
      if (n.find_first_not_of("0123456789") != std::string::npos) return;
      const Rect r = o.bounds();
      (r.x < 640 ? left : right).push_back({r.y, std::stoi(n)});
    });
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    std::pair<std::vector<int>, std::vector<int>> out;
    for (auto& p : left) out.first.push_back(p.second);
    for (auto& p : right) out.second.push_back(p.second);
    return out;
  }
  // Both ends are included, and hi below lo gives an empty list: range(1, 0) stands for the empty
  // left column of the boxer ranked 1.
  std::vector<int> range(int lo, int hi) {
    std::vector<int> v;
    for (int r = lo; r <= hi; ++r) v.push_back(r);
    return v;
  }
  std::string nameOf(int r) { return ranked(r).FirstName + " " + ranked(r).Surname; }
};
}  // namespace

TEST_F(OpponentChoice, NinePlacesAboveAndBelowAndNeverHimself) {
  struct Case {
    int r, leftLo, leftHi, rightLo, rightHi;
  } cases[] = {{40, 31, 39, 41, 49}, {1, 1, 0, 2, 10}, {100, 91, 99, 101, 100}, {95, 86, 94, 96, 100}, {5, 1, 4, 6, 14}};
  // The window is nine places to either side, cut off at 1 and 100. For 95 that is 86 to 94 and 96
  // to 100, so 9 + 5 = 14 buttons; for 100 the right column is empty.
  for (const Case& c : cases) {
    open(c.r);
    auto [left, right] = columns();
    EXPECT_EQ(left, range(c.leftLo, c.leftHi)) << c.r;
    EXPECT_EQ(right, range(c.rightLo, c.rightHi)) << c.r;
    EXPECT_EQ(countButtons("Book\nMatch"), static_cast<int>(left.size() + right.size())) << c.r;
  }
  // The last lines of a column stay empty rather than closing up: R = 95's
  // right column stands on its top five lines, level with the left's.
  open(95);
  EXPECT_FLOAT_EQ(textAt("96.").second, textAt("86.").second);
  EXPECT_FLOAT_EQ(textAt("100.").second, textAt("90.").second);
}

TEST_F(OpponentChoice, RowsShowRankNameAndRecordAndTheBoxerBeingBooked) {
  // Knockouts stand in brackets in the record: 12 wins with 7 knockouts and 3 losses with 1 give
  // W12(7)-L3(1).
  ranked(1).Wins = 12, ranked(1).KOs = 7, ranked(1).Losses = 3, ranked(1).KOLosses = 1;
  signRanked(4, 1);
  open(4);
  EXPECT_EQ(lineOf(nameOf(1)), (std::vector<std::string>{"1.", nameOf(1), "W12(7)-L3(1)-D0", "Book\nMatch"}));
  for (auto& t : s->texts()) EXPECT_EQ(t.find("(c)"), std::string::npos) << t;
  EXPECT_TRUE(s->hasText("Pick an opponent to book a match with for"));
  EXPECT_TRUE(s->hasText(formatBoxerName(ranked(4))));
  EXPECT_TRUE(s->hasText(formatBornLine(ranked(4))));
  // The belt belongs to the boxer being booked, here ranked 4; a champion who is merely listed
  // does not bring it up.
  EXPECT_FALSE(imageShown("images/world_title_belt.png"));
  EXPECT_EQ(shown(nameOf(1)).color, textColourWhite);
}

TEST_F(OpponentChoice, BookedBoxersAreGreyedWithoutAButtonAndStaleFlagsCleared) {
  // 33 stands in the opening bout of the first event, 47 in the main event of
  // the fifth; 35 and 44 are flagged but stand in no bout slot; 38 stands in a
  // bout slot unflagged, and a flag of 0 is never examined.
  world().redFighter[1] = ranked(33).LicenseNo;
  // Bout slots run five to an event, so bout b of event e is slot 5 * (e - 1) + b: 25 = 5 * 4 + 5
  // is the fifth event's last bout, and 13 = 5 * 2 + 3 the third event's third.
  world().blueFighter[25] = ranked(47).LicenseNo;
  world().redFighter[13] = ranked(38).LicenseNo;
  for (int r : {33, 47, 35, 44}) ranked(r).MatchBooked = 1;
  ranked(38).MatchBooked = 0;
  // No row listed for 40 could write 77, so finding it again after "Back" shows the index was not
  // touched.
  handover().bookIndex = 77;
  open(40);
  const Color grey{0.5f, 0.5f, 0.5f};
  for (int r : {33, 47}) {
    EXPECT_FALSE(buttonOnLineOf(nameOf(r), "Book\nMatch")) << r;
    EXPECT_EQ(shown(nameOf(r)).color, grey) << r;
    EXPECT_EQ(shown(std::to_string(r) + ".").color, grey) << r;
    EXPECT_EQ(ranked(r).MatchBooked, 1) << r;
  }
  for (int r : {35, 44, 38}) {
    EXPECT_TRUE(buttonOnLineOf(nameOf(r), "Book\nMatch")) << r;
    EXPECT_EQ(shown(nameOf(r)).color, textColourWhite) << r;
  }
  // Eighteen rows, less the two boxers who are really booked.
  EXPECT_EQ(countButtons("Book\nMatch"), 16);
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_EQ(s->scene(), "scripts.show_stable");
  for (int r : {35, 44}) EXPECT_EQ(ranked(r).MatchBooked, 0) << "a cleared flag stays cleared: " << r;
  EXPECT_EQ(ranked(38).MatchBooked, 0) << "a flag of 0 is never raised";
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(40)) << "\"Back\" writes nothing";
  EXPECT_EQ(handover().bookIndex, 77) << "\"Back\" writes nothing";
}

TEST_F(OpponentChoice, AStableBoxerLeadsToTheOwnBoutAnyoneElseToTheOtherManager) {
  signRanked(40, 1);
  signRanked(43, 2);
  ranked(36).PlayerStable = 333;
  ranked(45).ContractExpired = 1;  // a free agent
  struct Case {
    int opponent;
    const char* scene;
  } cases[] = {{43, "scripts.stable_stable_match_negotiate"},
               {36, "scripts.stable_match_negotiate"},
               {45, "scripts.stable_match_negotiate"},
               {31, "scripts.stable_match_negotiate"}};
  for (const Case& c : cases) {
    // The tap leaves the scene, so each case opens it afresh; that also resets statsIndex before
    // it is checked.
    open(40);
    ASSERT_TRUE(tapOnLineOf(nameOf(c.opponent), "Book\nMatch")) << c.opponent;
    EXPECT_EQ(s->scene(), c.scene) << c.opponent;
    EXPECT_EQ(handover().bookIndex, c.opponent);
    EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(40)) << "both negotiations read the own boxer's ranking";
  }
}

TEST_F(OpponentChoice, ARankingHoldingNoBoxerLeavesItsLineEmpty) {
  // Of 18 rows one is empty, which leaves 17 buttons.
  world().rankingSlot[44] = noBoxer;
  open(40);
  auto [left, right] = columns();
  EXPECT_EQ(left, range(31, 39));
  EXPECT_EQ(right, (std::vector<int>{41, 42, 43, 45, 46, 47, 48, 49}));
  EXPECT_EQ(countButtons("Book\nMatch"), 17);
}

TEST_F(OpponentChoice, FitsEveryDisplayShape) {
  for (int r = 31; r <= 49; ++r) {
    ranked(r).FirstName = "Maximilian-Alexander";
    ranked(r).Surname = "Featherstonehaugh";
    ranked(r).Wins = 188, ranked(r).KOs = 120, ranked(r).Losses = 33, ranked(r).KOLosses = 12, ranked(r).Draws = 14;
  }
  ranked(35).MatchBooked = 1;
  // The slot is needed as well as the flag: a flag without a bout would be cleared on opening, and
  // no greyed row would be laid out.
  world().redFighter[7] = ranked(35).LicenseNo;
  handover().statsIndex = StatsIndex::ranking(40);
  expectLayoutOnEveryShape("scripts.stable_book_match", "middle");
  // Nobody ranks above 1, so this pass lays out the screen with an empty left column.
  handover().statsIndex = StatsIndex::ranking(1);
  expectLayoutOnEveryShape("scripts.stable_book_match", "champion");
}
