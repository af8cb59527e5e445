/*
 * Checks the two screens on which a bout's date and purse split are settled: one against another
 * manager's boxer, and one between two boxers of the player's own stable. The usual path is open()
 * with two rankings, changes to the terms through the arrow and step buttons, a proposal, and then
 * a touch that dismisses the spoken answer. That touch does the work: after a refusal it returns
 * to the terms with the refused values in red, and after an acceptance it books the bout and leads
 * to the contract card. Tests therefore check the world both before and after it. OwnBout reuses
 * the same setup and steps for the second screen, where the purse is not tested.
 */
#include <gtest/gtest.h>

#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "rules/offer_texts.h"
#include "stable_fixture.h"
#include "../support/display_shapes.h"

using namespace gm;
using gm::testing::StableScreens;

namespace {
// These two buttons carry no text, so they are found by the name of their image.
constexpr const char* back = "images/button_115x80_back.png";
constexpr const char* forward = "images/button_115x80_fwd.png";
constexpr const char* accepted = "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring.";
constexpr const char* notFit = "My boy's not going to be fit to fight by that date.";
// The two "own" replies belong to the bout between two boxers of the player; accepted and notFit
// are the other manager's words.
constexpr const char* ownAccepted = "Excellent! This should be a good match between our two boys. I wonder who'll win?";
constexpr const char* ownNotFit = "I don't think both fighters are going to be fit to fight by that date.";

// The player's boxer ranked 20, the opponent ranked 25 unless a test says
// otherwise; this Saturday's and the next event's cards full.
struct BoutNegotiation : StableScreens {
  // Licence number of the player's boxer, used to index world().boxer directly.
  int own = 0;
  void SetUp() override {
    StableScreens::SetUp();
    standIn({"scripts.stable_book_match"});
    own = signRanked(20, 1);
    // Events fall 6, 13, 20, 27 and 34 days ahead. The dates all differ, which shownEvent() relies
    // on to tell from the text which event is selected.
    for (int e = 1; e <= 5; ++e) world().worldEvent[e] = dateAfterDays(world(), 6 + 7 * (e - 1));
    // Five bouts fill a card, so with events 1 and 2 full the first date on offer is event 3.
    world().matchesBooked[1] = world().matchesBooked[2] = 5;
    fit(ranked(25));
  }
  // Brings a boxer into a state in which he accepts the dates offered here, so that a refusal in a
  // test comes from the terms that test sets.
  static void fit(Boxer& b) {
    b.Recovery = 15;
    b.Energy = 100;
  }
  // Takes rankings, not licence numbers. Showing the scene again starts a new visit: the opening
  // cut and date are chosen afresh and red marks are gone.
  void open(int ownRank, int opponentRank, const char* scene = "scripts.stable_match_negotiate") {
    handover().statsIndex = StatsIndex::ranking(ownRank);
    handover().bookIndex = opponentRank;
    show(scene);
  }
  std::string dateOf(int e) { return formatEventDate(world(), e, eventDateTwoLines); }
  // The date and the cut shown on the terms panel, and their colours.
  const Text& shownDate() {
    for (int e = 1; e <= 5; ++e)
      if (const Text* t = textObject(dateOf(e))) return *t;
    // A reference cannot be null, so when none of the five dates is visible the call is passed on
    // to shownText, which has to supply the result.
    return gm::testing::shownText(nullptr, "with an event's date");
  }
  int shownEvent() {
    for (int e = 1; e <= 5; ++e)
      if (textObject(dateOf(e))) return e;
    // 0 means that no event's date is visible, as on the screen shown when all cards are full.
    return 0;
  }
  // The spot lies clear of the buttons used here; a dialogue takes the touch wherever it lands.
  void tapAnywhere() { s->tapAt(640, 200); }
  // A failed ASSERT ends this helper but not the test that called it, so the test goes on with its
  // later checks.
  void propose() { ASSERT_TRUE(s->tap("Propose\nFight")); }
  // Presses the one-point button until the wanted text shows. Only the sign of step counts, and it
  // must point towards the target. The limit of 200 presses exceeds the 99 needed from 1% to 100%,
  // so it ends the loop when the target cannot be reached. The text may be a plain cut such as
  // "60%" or a split such as "100%/0%".
  void stepTo(const std::string& cutText, int step) {
    for (int i = 0; i < 200 && !s->hasText(cutText); ++i) ASSERT_TRUE(tapButton(step > 0 ? "images/button_115x80_+1.png" : "images/button_115x80_-1.png"));
    ASSERT_TRUE(s->hasText(cutText));
  }
};
}  // namespace

TEST_F(BoutNegotiation, TheTermsOpenAtTheLargestAcceptedCutOnTheFirstDateWithRoom) {
  open(20, 25);
  const Boxer& o = ranked(25);
  EXPECT_TRUE(s->hasText(formatBoxerName(o)));
  EXPECT_TRUE(s->hasText(formatBornLine(o)));
  EXPECT_TRUE(s->hasText("Record (Last 5 Matches)"));
  EXPECT_TRUE(s->hasText("Select the terms you would like for this match:"));
  EXPECT_TRUE(s->hasText("Date of\nFight: "));
  EXPECT_TRUE(s->hasText("Your Cut\nof Purse: "));
  // Events 1 and 2 are full, which makes 3 the first with room.
  EXPECT_EQ(shownEvent(), 3);
  EXPECT_TRUE(s->hasText("64%"));
  EXPECT_EQ(shown("64%").color, textColourYellow);
  EXPECT_EQ(shownDate().color, textColourYellow);
  for (const char* b : {"Cancel", "Propose\nFight", "Compare\nBoxers", back, forward, "images/button_115x80_-10.png",
                        "images/button_115x80_-1.png", "images/button_115x80_+1.png", "images/button_115x80_+10.png"})
    EXPECT_EQ(countButtons(b), 1) << b;
  // The player's boxer stands only on the compare panel.
  EXPECT_FALSE(s->hasText(formatBoxerName(ranked(20))));
  EXPECT_FALSE(imageShown("images/world_title_belt.png"));

  // A Sunday: the next event still has room and is the opening date.
  world().matchesBooked[2] = 3;
  open(20, 25);
  EXPECT_EQ(shownEvent(), 2);
}

// The own cut grows with the opponent's distance below the own boxer and shrinks when he stands
// above: for the boxer ranked 20 it is 60% against 22, 64% against 25 and 78% against 29, while 30
// against 21 gets 33%.
TEST_F(BoutNegotiation, OpeningCutByTheRankingGap) {
  struct Case {
    int own, opponent;
    const char* cut;
  } cases[] = {{20, 25, "64%"}, {25, 20, "37%"}, {30, 21, "33%"}, {20, 22, "60%"}, {20, 29, "78%"}, {21, 20, "46%"}};
  for (const Case& c : cases) {
    fit(ranked(c.opponent));
    // The fixture's boxer ranked 20 is the player's already.
    const bool signedHere = ranked(c.own).PlayerStable != 1;
    // The boxer ranked 20 already holds place 1, so any other own boxer is signed into place 2,
    // which must be free again for the next case.
    if (signedHere) signRanked(c.own, 2);
    open(c.own, c.opponent);
    EXPECT_TRUE(s->hasText(c.cut)) << c.own << " against " << c.opponent;
    if (!signedHere) continue;
    // Undoes the signing by hand. The boxer is reached through place 2, so his PlayerStable has to
    // be reset before that place is emptied, and the count has to drop with it.
    world().boxer[world().player.stableFighter[2]].PlayerStable = 0;
    world().player.stableFighter[2] = noBoxer;
    --world().player.stableFighters;
  }
}

TEST_F(BoutNegotiation, PurseButtonsStayWithinOneToAHundred) {
  open(20, 25);
  stepTo("1%", -1);
  // At 1% a step of ten stays at 1%, and 95% plus ten stops at 100%, so an overshoot ends on the
  // limit itself.
  ASSERT_TRUE(tapButton("images/button_115x80_-10.png"));
  ASSERT_TRUE(tapButton("images/button_115x80_-1.png"));
  EXPECT_TRUE(s->hasText("1%"));
  stepTo("95%", +1);
  ASSERT_TRUE(tapButton("images/button_115x80_+10.png"));
  EXPECT_TRUE(s->hasText("100%"));
  ASSERT_TRUE(tapButton("images/button_115x80_+1.png"));
  EXPECT_TRUE(s->hasText("100%"));
  propose();
  // The reply takes the share left to the opponent, 100 - 100 = 0. He is fit for the date, so the
  // purse is what he objects to.
  EXPECT_TRUE(s->hasText(purseRefusedReply(0)));
}

TEST_F(BoutNegotiation, DateArrowsCycleThroughTheEventsWithRoom) {
  open(20, 25);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(tapButton(forward));
    seen.push_back(shownEvent());
  }
  // With 1 and 2 full the cycle is 3, 4, 5: going forward from 3 passes 4 and 5 and comes round to
  // 3.
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 3, 4}));
  open(20, 25);
  seen.clear();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(tapButton(back));
    seen.push_back(shownEvent());
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 5}));
  // A Sunday: back from 2 goes to 5 and forward from 5 comes round to 2;
  // this Saturday is never offered, even with room on its card.
  world().matchesBooked[1] = 4;
  world().matchesBooked[2] = 0;
  open(20, 25);
  EXPECT_EQ(shownEvent(), 2);
  ASSERT_TRUE(tapButton(back));
  EXPECT_EQ(shownEvent(), 5);
  ASSERT_TRUE(tapButton(forward));
  EXPECT_EQ(shownEvent(), 2);
}

TEST_F(BoutNegotiation, NoRoomAnywhereSaysSoAndOffersOnlyCancel) {
  // Event 1 is already full from SetUp. The copy of the world is taken after this filling, so the
  // comparison at the end covers what the screens do.
  for (int e = 2; e <= 5; ++e) world().matchesBooked[e] = 5;
  const World before = world();
  for (const char* scene : {"scripts.stable_match_negotiate", "scripts.stable_stable_match_negotiate"}) {
    if (std::string(scene) == "scripts.stable_stable_match_negotiate") ranked(25).PlayerStable = 1;
    open(20, 25, scene);
    EXPECT_EQ(s->buttons().size(), 2u) << "Cancel, over the dialogue that takes every other touch";
    EXPECT_EQ(countButtons("Cancel"), 1);
    EXPECT_EQ(shownEvent(), 0);
    EXPECT_TRUE(imageShown(std::string(scene) == "scripts.stable_match_negotiate" ? "images/manager_side.png"
                                                                                 : "images/delia_side_1.png"));
    // Here a touch does not dismiss the dialogue, since there are no terms to go back to.
    tapAnywhere();
    EXPECT_EQ(s->scene(), scene);
    ASSERT_TRUE(s->tap("Cancel"));
    EXPECT_EQ(s->scene(), "scripts.stable_book_match");
  }
  // PlayerStable was set for the second scene and is part of the compared world, so it has to be
  // put back first.
  ranked(25).PlayerStable = 0;
  EXPECT_EQ(world(), before);
}

TEST_F(BoutNegotiation, AcceptedAtTheLargestCutAndBooked) {
  // Slots 11 to 15 belong to event 3. With one bout in slot 11 and a count of 1, the new bout must
  // go into slot 12, the own boxer on the red side.
  world().redFighter[11] = ranked(70).LicenseNo, world().blueFighter[11] = ranked(71).LicenseNo;
  world().matchesBooked[3] = 1;
  const int opponent = ranked(25).LicenseNo;
  open(20, 25);
  propose();
  EXPECT_TRUE(s->hasText(accepted));
  EXPECT_TRUE(imageShown("images/manager_side.png"));
  EXPECT_TRUE(imageShown("images/ralo_manager_bkgnd.jpg"));
  EXPECT_EQ(world().matchesBooked[3], 1) << "nothing is written before the touch";
  tapAnywhere();
  ASSERT_EQ(s->scene(), "scripts.stable_show_contract");
  // The handover changes from a ranking to a licence number, the form in which the contract card
  // finds its boxer.
  EXPECT_EQ(handover().statsIndex, StatsIndex::licence(own));
  EXPECT_EQ(world().redFighter[12], own);
  EXPECT_EQ(world().blueFighter[12], opponent);
  EXPECT_EQ(world().matchesBooked[3], 2);
  EXPECT_EQ(world().boxer[own].NextFightPurse, 64);
  // The opponent receives what the own cut leaves: 100 - 64 = 36.
  EXPECT_EQ(world().boxer[opponent].NextFightPurse, 36);
  EXPECT_EQ(world().boxer[own].MatchBooked, 1);
  EXPECT_EQ(world().boxer[opponent].MatchBooked, 1);
  EXPECT_TRUE(s->hasText("Purse: 64%"));
  EXPECT_TRUE(s->hasText("25. " + ranked(25).FirstName + " " + ranked(25).Surname));
  const EventDate& d = world().worldEvent[3];
  EXPECT_TRUE(s->hasText(std::to_string(d.Day) + "." + std::to_string(d.Month) + "." + std::to_string(d.Year)));
}

TEST_F(BoutNegotiation, RefusedForThePurseThenForTheDateThenForBoth) {
  Boxer& o = ranked(25);
  // The purse: 65% leaves the other manager 35%, one short of what he takes.
  open(20, 25);
  // One point above the opening 64% is already refused, which shows that the opening cut is the
  // largest he accepts.
  stepTo("65%", +1);
  propose();
  EXPECT_TRUE(s->hasText("I would expect more than 35% of the fight purse for my boy. The terms need to be closer to "
                         "what I offered you."));
  tapAnywhere();
  EXPECT_EQ(s->scene(), "scripts.stable_match_negotiate");
  EXPECT_EQ(shown("65%").color, textColourRed);
  EXPECT_EQ(shownDate().color, textColourYellow);
  // Back to a cut he accepts: the red mark stays for the visit.
  ASSERT_TRUE(tapButton("images/button_115x80_-1.png"));
  EXPECT_EQ(shown("64%").color, textColourRed);

  // The date: he needs 14 days, and the next event is 13 away.
  o.Recovery = 11, o.Energy = 25;
  world().matchesBooked[2] = 0;
  open(20, 25);
  EXPECT_EQ(shown("64%").color, textColourYellow) << "a new visit starts yellow";
  propose();
  EXPECT_TRUE(s->hasText(notFit));
  tapAnywhere();
  EXPECT_EQ(shownDate().color, textColourRed);
  EXPECT_EQ(shown("64%").color, textColourYellow);
  ASSERT_TRUE(tapButton(forward));
  EXPECT_EQ(shownEvent(), 3);
  propose();
  // This acceptance is not touched away, so nothing is booked, and the pair can be opened again
  // for the next part.
  EXPECT_TRUE(s->hasText(accepted));

  // Both: the date reply is the one heard, both values red.
  open(20, 25);
  stepTo("70%", +1);
  propose();
  EXPECT_TRUE(s->hasText(notFit));
  EXPECT_FALSE(s->hasText(purseRefusedReply(30)));
  tapAnywhere();
  EXPECT_EQ(shown("70%").color, textColourRed);
  EXPECT_EQ(shownDate().color, textColourRed);
  // Then acceptable terms: accepted, and still red until the booking hides the panel.
  stepTo("60%", -1);
  // Moves from event 2, refused as too early, to event 3; with the cut lowered to 60% both
  // objections are met.
  ASSERT_TRUE(tapButton(forward));
  propose();
  EXPECT_TRUE(s->hasText(accepted));
  EXPECT_EQ(world().boxer[own].MatchBooked, 0);
  tapAnywhere();
  EXPECT_EQ(s->scene(), "scripts.stable_show_contract");
  EXPECT_EQ(world().boxer[own].NextFightPurse, 60);
}

TEST_F(BoutNegotiation, AnOpponentWhoCannotBeFitForAnyDate) {
  Boxer& o = ranked(25);
  // Too little recovery and energy for even the last event, 34 days away. Three rounds of propose
  // and forward try events 3, 4 and 5 once each.
  o.Recovery = 3, o.Energy = 20;
  open(20, 25);
  for (int i = 0; i < 3; ++i) {
    propose();
    EXPECT_TRUE(s->hasText(notFit)) << shownEvent();
    tapAnywhere();
    ASSERT_TRUE(tapButton(forward));
  }
  EXPECT_EQ(world().boxer[own].MatchBooked, 0);
}

TEST_F(BoutNegotiation, CompareAndCancelChangeNothing) {
  const World before = world();
  open(20, 25);
  ASSERT_TRUE(tapButton(forward));
  stepTo("60%", -1);
  ASSERT_TRUE(s->tap("Compare\nBoxers"));
  // The own boxer on the left, the opponent on the right (the opponent's
  // name also stands centred on the terms panel beneath).
  bool ownLeft = false, opponentRight = false;
  // The halves are told apart by whole bounds: a name must end by 640 on the left or begin at 640
  // or beyond on the right, so the name centred across the middle counts for neither.
  walk(s->engine.root(), [&](const DisplayObject& o) {
    auto t = dynamic_cast<const Text*>(&o);
    if (!t || !t->shownOnScreen()) return;
    ownLeft = ownLeft || (t->text() == formatBoxerName(ranked(20)) && o.bounds().right() <= 640);
    opponentRight = opponentRight || (t->text() == formatBoxerName(ranked(25)) && o.bounds().x >= 640);
  });
  EXPECT_TRUE(ownLeft);
  EXPECT_TRUE(opponentRight);
  EXPECT_TRUE(s->hasText("- Cut Resistance -"));
  // The terms panel beneath takes no touch while the compare panel shows.
  ASSERT_TRUE(s->tap("Propose\nFight"));
  // A true result here says that the button was found and touched, not that it acted; the checks
  // that follow show the scene has not changed.
  ASSERT_TRUE(s->tap("Cancel"));
  EXPECT_FALSE(s->hasText(accepted));
  EXPECT_EQ(s->scene(), "scripts.stable_match_negotiate");
  ASSERT_TRUE(s->tap("Back"));
  // The terms chosen before the comparison, 60% and event 4, are still there when the panel
  // closes.
  EXPECT_TRUE(s->hasText("60%"));
  EXPECT_EQ(shownEvent(), 4);
  ASSERT_TRUE(s->tap("Cancel"));
  EXPECT_EQ(s->scene(), "scripts.stable_book_match");
  EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(20));
  EXPECT_EQ(handover().bookIndex, 25);
  EXPECT_EQ(world(), before);
}

TEST_F(BoutNegotiation, TheFinalContractedFightBringsTheNotice) {
  Boxer& b = world().boxer[own];
  // One booking short of the promised number, so the bout made here is the last under the
  // contract.
  b.FightsBooked = b.PromiseFights - 1;
  open(20, 25);
  propose();
  // The first touch books the bout and brings up the notice within the same scene; a second touch
  // is needed to reach the contract card.
  tapAnywhere();
  ASSERT_EQ(s->scene(), "scripts.stable_match_negotiate");
  EXPECT_TRUE(s->hasText("You've just booked " + b.FirstName + " " + b.Surname +
                         " for his final fight under contract with us. If you don't offer him a new contract once that "
                         "fight is over, he'll be free to sign with another manager."));
  EXPECT_TRUE(imageShown("images/delia_main_1.png"));
  EXPECT_EQ(b.ContractExpiring, 1);
  tapAnywhere();
  EXPECT_EQ(s->scene(), "scripts.stable_show_contract");
  EXPECT_EQ(handover().statsIndex, StatsIndex::licence(own));
}

TEST_F(BoutNegotiation, AgainstTheChampion) {
  Boxer& champ = ranked(1);
  fit(champ);
  signRanked(5, 2);
  open(5, 1);
  EXPECT_TRUE(imageShown("images/world_title_belt.png"));
  propose();
  tapAnywhere();
  // A bout with the champion counts as a title shot for both men, so the champion's own record
  // gets the entry too.
  EXPECT_EQ(champ.ContractTitle, "World");
  EXPECT_EQ(ranked(5).ContractTitle, "World");
}

TEST_F(BoutNegotiation, FitsEveryDisplayShape) {
  Boxer& o = ranked(25);
  o.FirstName = "Maximilian-Alexander";
  o.Surname = "Featherstonehaugh-Montgomery";
  auto textFaults = [&](const std::string& what) {
    for (auto& f : gm::testing::dialogueLayoutFaults(s->engine)) ADD_FAILURE() << f << " (" << what << ")";
  };
  // The compare panel covers the terms panel whole; only its own layout is seen.
  auto compareFaults = [&](const std::string& what) {
    // The terms panel is found as the parent of one of its labels and hidden while faults are
    // collected, because its covered texts would otherwise be measured against those of the
    // compare panel. It must be shown again before the test can go on tapping its buttons.
    Group* beneath = nullptr;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (t && t->text() == "Date of\nFight: ") beneath = o.parent();
    });
    ASSERT_NE(beneath, nullptr);
    beneath->visible = false;
    for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (" << what << ")";
    beneath->visible = true;
  };
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s->engine, shape);
    for (const char* scene : {"scripts.stable_match_negotiate", "scripts.stable_stable_match_negotiate"}) {
      // The opponent's stable has to match the scene being opened, and the same flag later decides
      // whether the button reads "Confirm" or "Propose".
      o.PlayerStable = std::string(scene) == "scripts.stable_match_negotiate" ? 0 : 1;
      open(20, 25, scene);
      for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (terms, " << scene << ", " << shape.name << ")";
      ASSERT_TRUE(s->tap("Compare\nBoxers"));
      compareFaults(std::string("compare, ") + shape.name);
      ASSERT_TRUE(s->tap("Back"));
      // Ten points more turn 64% into 74%, so the other manager gives his purse refusal, which is
      // longer than a plain yes; between two own boxers the answer is an acceptance.
      ASSERT_TRUE(tapButton("images/button_115x80_+10.png"));
      ASSERT_TRUE(s->tap(o.PlayerStable == 1 ? "Confirm\nFight" : "Propose\nFight"));
      textFaults(std::string("answer, ") + scene);
    }
    for (int e = 2; e <= 5; ++e) world().matchesBooked[e] = 5;
    open(20, 25);
    textFaults("no room");
    // Gives events 3 to 5 room again for the next display shape; event 2 stays full, as SetUp left
    // it.
    for (int e = 3; e <= 5; ++e) world().matchesBooked[e] = 0;
  }
}

namespace {
// Both boxers the player's own: the own boxer ranked 20, the opponent 25.
struct OwnBout : BoutNegotiation {
  // Licence number of the second own boxer, signed after the base SetUp has filled place 1 and so
  // standing in place 2.
  int other = 0;
  void SetUp() override {
    BoutNegotiation::SetUp();
    other = signRanked(25, 2);
  }
  void openOwn(int ownRank = 20, int otherRank = 25) { open(ownRank, otherRank, "scripts.stable_stable_match_negotiate"); }
};
}  // namespace

TEST_F(OwnBout, TheSplitIsTheAssistantsToCheck) {
  const Boxer& o = world().boxer[other];
  openOwn();
  // The screen states that he expects 40% but opens at 64%/36%, so the opening split already falls
  // short of it; finding a fairer one is left to the player.
  EXPECT_TRUE(s->hasText("Select terms for this match (" + o.FirstName + " " + o.Surname + " expects 40% of purse):"));
  EXPECT_TRUE(s->hasText("Boxers' Split\nof Purse:"));
  EXPECT_TRUE(s->hasText("64%/36%"));
  EXPECT_EQ(countButtons("Confirm\nFight"), 1);
  EXPECT_EQ(countButtons("Propose\nFight"), 0);
  ASSERT_TRUE(tapButton("images/button_115x80_+10.png"));
  EXPECT_TRUE(s->hasText("74%/26%"));
  // Confirmed at 100%/0%: no purse test.
  stepTo("100%/0%", +1);
  ASSERT_TRUE(s->tap("Confirm\nFight"));
  EXPECT_TRUE(s->hasText(ownAccepted));
  EXPECT_TRUE(imageShown("images/delia_side_1.png"));
  EXPECT_FALSE(imageShown("images/manager_side.png"));
  EXPECT_FALSE(imageShown("images/ralo_manager_bkgnd.jpg"));
  // Read before the touch, because o refers to the live boxer whose morale the booking changes.
  const int stableBefore = o.EmotionStable;
  s->tapAt(640, 200);
  ASSERT_EQ(s->scene(), "scripts.stable_show_contract");
  EXPECT_EQ(o.NextFightPurse, 0);
  // A share of 0% costs him one point of morale, and the value does not go below 0.
  EXPECT_EQ(o.EmotionStable, std::max(0, stableBefore - 1));
  EXPECT_EQ(world().boxer[own].NextFightPurse, 100);
  EXPECT_EQ(world().boxer[own].EmotionStable, 6) << "a share that reaches the promise lifts nothing here";
  for (auto& b : s->buttons()) EXPECT_NE(b.label, "images/manager_side.png");
}

TEST_F(OwnBout, OpeningSplitsByTheGap) {
  signRanked(30, 3);
  // Takes the boxer ranked 25 out of the player's stable and puts the one ranked 21 in by his flag
  // alone, with no place in stableFighter; the test reads the opening terms and books nothing.
  world().boxer[other].PlayerStable = 0;
  fit(ranked(21));
  ranked(21).PlayerStable = 1;
  openOwn(30, 21);
  EXPECT_TRUE(s->hasText("33%/67%"));
  EXPECT_NE(textObject("Select terms for this match (" + ranked(21).FirstName + " " + ranked(21).Surname +
                       " expects 75% of purse):"),
            nullptr);
}

TEST_F(OwnBout, OnlyTheOpponentsFitnessCounts) {
  Boxer& o = world().boxer[other];
  // The same unfit state as against another manager: all three dates with room are refused, one
  // after the other.
  o.Recovery = 3, o.Energy = 20;
  openOwn();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(s->tap("Confirm\nFight"));
    EXPECT_TRUE(s->hasText(ownNotFit));
    s->tapAt(640, 200);
    EXPECT_EQ(shownDate().color, textColourRed);
    ASSERT_TRUE(tapButton(forward));
  }
  fit(o);
  // Now the roles are turned round: the opponent is fit and the own boxer has hardly any energy,
  // yet the bout is accepted.
  world().boxer[own].Energy = 5;
  openOwn();
  ASSERT_TRUE(s->tap("Confirm\nFight"));
  EXPECT_TRUE(s->hasText(ownAccepted));
}

TEST_F(OwnBout, TheNoticeLooksOnlyAtTheOwnBoxer) {
  Boxer& o = world().boxer[other];
  // One booking short for the opponent this time. His contract is still marked as expiring, but no
  // notice interrupts the way to the contract card.
  o.FightsBooked = o.PromiseFights - 1;
  openOwn();
  ASSERT_TRUE(s->tap("Confirm\nFight"));
  s->tapAt(640, 200);
  EXPECT_EQ(s->scene(), "scripts.stable_show_contract") << "no notice for the opponent's last bout";
  EXPECT_EQ(o.ContractExpiring, 1);

  Boxer& b = world().boxer[own];
  // Clears the own boxer's first booking by hand so that he can be booked again, then puts him one
  // fight short of his promise. The second bout is against the boxer ranked 24, since 25 is still
  // booked from the first.
  b.NextFightOpponent = noBoxer, b.MatchBooked = 0;
  b.FightsBooked = b.PromiseFights - 1;
  openOwn(20, 24);
  ASSERT_TRUE(s->tap("Confirm\nFight"));
  s->tapAt(640, 200);
  EXPECT_EQ(s->scene(), "scripts.stable_stable_match_negotiate");
  EXPECT_TRUE(s->hasText("You've just booked " + b.FirstName + " " + b.Surname +
                         " for his final fight under contract with us. If you don't offer him a new contract once that "
                         "fight is over, he'll be free to sign with another manager."));
  s->tapAt(640, 200);
  EXPECT_EQ(s->scene(), "scripts.stable_show_contract");
}
