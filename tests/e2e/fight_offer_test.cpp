#include <gtest/gtest.h>

#include "rules/contracts.h"
#include "ui/colours.h"
#include "offer_fixture.h"
#include "../support/layout.h"
#include "../support/display_shapes.h"

namespace gm {
namespace {

struct FightOffer : testing::OfferScreens {
  void SetUp() override {
    OfferScreens::SetUp();
    arrangeOffer();
    // The daily update turns the Sunday into the Monday of the offer.
    world().dayText = "Sunday";
    world().day = 12;
  }
  void open() {
    ASSERT_TRUE(s->go("scripts.daily_update"));
    s->wait(50);
    ASSERT_EQ(s->scene(), "scripts.daily_update");
  }
  // Every boxer's energy comes back in the day's boxer pass; the arranged
  // world has them all at 30, so it tells whether the pass has run.
  bool boxerPassRan() { return world().boxer[world().rankingSlot[10]].Energy > 30; }
  void toPanel() {
    open();
    ASSERT_TRUE(s->hasText(opening()));
    tapEmpty();
    ASSERT_TRUE(s->hasText("These are the terms you are being offered for this match:"));
  }
  int bookedSlotOf(int licence) {
    for (int b = 6; b <= 10; ++b)
      if (world().blueFighter[b] == licence) return b;
    return 0;
  }
};

TEST_F(FightOffer, TheOtherManagerSpeaksFirstThenThePanelShowsTheTerms) {
  open();
  EXPECT_TRUE(s->hasText(opening()));
  EXPECT_FALSE(s->hasText("Reject"));
  EXPECT_FALSE(boxerPassRan());
  tapEmpty();
  const World& w = world();
  for (const std::string& t :
       {std::string("These are the terms you are being offered for this match:"), std::string("Date of\nFight: "),
        "Saturday\n" + std::to_string(w.worldEvent[2].Day) + "." + std::to_string(w.worldEvent[2].Month) + ".2015",
        std::string("Your Cut\nof Purse: "), std::string("30%"), std::string("Record (Last 5 Matches)"),
        "47. " + w.boxer[red].FirstName + " " + w.boxer[red].Surname,
        "50. " + w.boxer[own].FirstName + " " + w.boxer[own].Surname, std::string("Compare\nBoxers"),
        std::string("Reject"), std::string("Negotiate/\nAccept")})
    EXPECT_TRUE(s->hasText(t)) << t;
  // The Saturday twelve days after the Monday 13.4.2015.
  EXPECT_EQ(w.worldEvent[2].Day, 25);
  EXPECT_EQ(colourOf("30%"), textColourYellow);
  EXPECT_FALSE(s->hasText(opening()));
  // Reject stands left of Negotiate/Accept, the outermost; Compare at the left.
  const ButtonInfo compare = buttonsLabelled("Compare\nBoxers")[0], reject = buttonsLabelled("Reject")[0],
                   accept = buttonsLabelled("Negotiate/\nAccept")[0];
  EXPECT_LT(compare.x, 640);
  EXPECT_GT(reject.x, 640);
  EXPECT_GT(accept.x, reject.x);
}

TEST_F(FightOffer, StepButtonsKeepTheCutWithinOneToHundred) {
  toPanel();
  step(-1);
  EXPECT_TRUE(s->hasText("29%"));
  step(-10, 3);
  EXPECT_TRUE(s->hasText("1%"));
  step(-1);
  EXPECT_TRUE(s->hasText("1%"));
  step(+10, 9);
  EXPECT_TRUE(s->hasText("91%"));
  step(+1, 4);
  step(+10);
  EXPECT_TRUE(s->hasText("100%"));
  step(+1);
  EXPECT_TRUE(s->hasText("100%"));
}

TEST_F(FightOffer, ACutAboveTheLargestAcceptedIsRefusedAndStaysRedThenTheLargestIsBooked) {
  toPanel();
  step(+1, 8);  // 38: one above the largest cut accepted against 70
  ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
  EXPECT_TRUE(s->hasText("I would expect more than 62% of the fight purse for my boy. The terms need to be closer to "
                         "what I offered you."));
  EXPECT_FALSE(s->hasText("Reject"));
  tapEmpty();
  EXPECT_EQ(colourOf("38%"), textColourRed);
  step(-1);
  EXPECT_EQ(colourOf("37%"), textColourRed) << "red for the rest of the offer";
  EXPECT_EQ(world().matchesBooked[2], 4);
  ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
  EXPECT_TRUE(s->hasText(
      "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring."));
  EXPECT_FALSE(boxerPassRan());
  tapEmpty();  // FightsBooked 0 of 4: no notice
  EXPECT_FALSE(s->hasText("Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in "
                          "the ring."));
  const World& w = world();
  EXPECT_EQ(w.matchesBooked[2], 5);
  const int slot = bookedSlotOf(own);
  ASSERT_NE(slot, 0) << "the player's boxer stands in the blue corner";
  EXPECT_EQ(w.redFighter[slot], red);
  EXPECT_EQ(w.boxer[own].NextFightPurse, 37);
  EXPECT_EQ(w.boxer[red].NextFightPurse, 63);
  EXPECT_EQ(w.boxer[own].MatchBooked, 1);
  EXPECT_FALSE(boxerPassRan()) << "the pass waits for the next frame";
  EXPECT_EQ(s->scene(), "scripts.daily_update");
  s->wait(20);
  EXPECT_TRUE(boxerPassRan());
  EXPECT_EQ(handover().eventIndex, 2);
  EXPECT_EQ(w.cardRun[2], 0);
  tapEmpty();
  s->wait(20);
  EXPECT_EQ(s->scene(), "scripts.game") << "with the day done a tap leads back to the hub";
}

TEST_F(FightOffer, TheOpeningCutIsAlwaysAccepted) {
  toPanel();
  ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
  tapEmpty();
  EXPECT_EQ(world().boxer[own].NextFightPurse, 30);
  EXPECT_EQ(world().boxer[red].NextFightPurse, 70);
}

TEST_F(FightOffer, TheFinalFightNoticeComesExactlyForTheContractsLastBout) {
  for (int booked : {2, 3}) {
    SetUp();
    world().boxer[own].FightsBooked = booked;  // of 4
    toPanel();
    ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
    tapEmpty();
    const std::string notice = "You've just booked " + world().boxer[own].FirstName + " " + world().boxer[own].Surname +
                               " for his final fight under contract with us. If you don't offer him a new contract "
                               "once that fight is over, he'll be free to sign with another manager.";
    if (booked == 3) {
      EXPECT_TRUE(s->hasText(notice));
      EXPECT_EQ(world().matchesBooked[2], 4) << "nothing written before the notice is read";
      tapEmpty();
      EXPECT_FALSE(s->hasText(notice));
      EXPECT_EQ(world().boxer[own].ContractExpiring, 1);
    } else {
      EXPECT_FALSE(s->hasText(notice));
      EXPECT_EQ(world().boxer[own].ContractExpiring, 0);
    }
    EXPECT_EQ(world().matchesBooked[2], 5);
    TearDown();
  }
}

TEST_F(FightOffer, RejectDrawsAgainAndMayOfferTheSameBoxer) {
  toPanel();
  step(+1, 8);
  ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
  tapEmpty();
  ASSERT_EQ(colourOf("38%"), textColourRed);
  ASSERT_TRUE(s->tap("Reject"));
  // The only opponent in the window is the player's boxer: he is offered again,
  // and the new offer opens afresh.
  EXPECT_TRUE(s->hasText(opening()));
  EXPECT_EQ(world().matchesBooked[2], 4);
  EXPECT_EQ(world().boxer[own].MatchBooked, 0);
  tapEmpty();
  EXPECT_EQ(colourOf("30%"), textColourYellow);
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(s->tap("Reject"));
    ASSERT_TRUE(s->hasText(opening()));
    tapEmpty();
  }
  s->wait(100);
  EXPECT_FALSE(boxerPassRan()) << "the day waits for an answer";
}

TEST_F(FightOffer, TheComparePanelOpensOverTheOfferAndBackReturnsToIt) {
  toPanel();
  step(+1, 2);
  ASSERT_TRUE(s->tap("Compare\nBoxers"));
  EXPECT_TRUE(s->hasText("- Cut Resistance -"));
  const World& w = world();
  // The other manager's boxer on the left, the player's on the right.
  // Both names are visible twice now (panel beneath, compare above); the panel's
  // own is centred, so look for the compare panel's by its side.
  bool leftFound = false, rightFound = false;
  walk(s->engine.root(), [&](const DisplayObject& o) {
    auto t = dynamic_cast<const Text*>(&o);
    if (!t || !t->shownOnScreen()) return;
    if (t->text() == "47. " + w.boxer[red].FirstName + " " + w.boxer[red].Surname && t->bounds().right() <= 640)
      leftFound = true;
    if (t->text() == "50. " + w.boxer[own].FirstName + " " + w.boxer[own].Surname && t->bounds().x >= 640)
      rightFound = true;
  });
  EXPECT_TRUE(leftFound);
  EXPECT_TRUE(rightFound);
  // The controls beneath take nothing while it shows.
  ASSERT_TRUE(s->tap("Reject"));
  ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
  step(+10);
  tapEmpty();
  EXPECT_TRUE(s->hasText("- Cut Resistance -"));
  EXPECT_EQ(world().matchesBooked[2], 4);
  ASSERT_TRUE(s->tap("Back"));
  EXPECT_FALSE(s->hasText("- Cut Resistance -"));
  EXPECT_TRUE(s->hasText("32%")) << "the same cut";
  EXPECT_TRUE(s->hasText("These are the terms you are being offered for this match:"));
}

TEST_F(FightOffer, TouchesOffTheControlsDoNothingWhileTheOfferWaits) {
  open();
  tapEmpty();  // the dialogue goes on to the panel
  ASSERT_TRUE(s->hasText("Reject"));
  for (float x : {5.f, 640.f, 1275.f})
    for (float y : {5.f, 250.f, 957.f}) s->tapAt(x, y);
  EXPECT_TRUE(s->hasText("Reject"));
  EXPECT_TRUE(s->hasText("30%"));
  s->wait(100);
  EXPECT_EQ(s->scene(), "scripts.daily_update");
  EXPECT_EQ(world().matchesBooked[2], 4);
  EXPECT_FALSE(boxerPassRan());
}

TEST_F(FightOffer, AutoPlayRejectsEachOfferWithTheTimersOfItsOwnShowings) {
  s->game.debugAutoPlay = true;
  auto onDialogue = [&] { return s->hasText(opening()) && !s->hasText("Reject"); };
  auto onPanel = [&] { return s->hasText("Reject") && !s->hasText(opening()); };
  open();
  ASSERT_TRUE(onDialogue());
  s->wait(1000);
  EXPECT_TRUE(onPanel()) << "the opening dialogue goes on by itself";
  s->wait(1000);
  EXPECT_TRUE(onDialogue()) << "the panel was rejected and the next offer opened";

  // The player acts before the timers: they must not answer what they did not start.
  tapEmpty();  // to the panel at once; the opening timer will find its dialogue gone
  ASSERT_TRUE(s->tap("Compare\nBoxers"));
  s->wait(500);
  ASSERT_TRUE(s->tap("Back"));  // a new showing, with a timer of its own
  s->wait(700);                 // the first showing's and the opening's timers have come and gone
  EXPECT_TRUE(onPanel());
  s->wait(400);  // the second showing's timer rejects
  EXPECT_TRUE(onDialogue());

  // A panel the player answered himself: its timer and the last offer's
  // opening timer leave the next offer alone.
  tapEmpty();
  ASSERT_TRUE(s->tap("Reject"));
  ASSERT_TRUE(onDialogue());
  s->wait(990);
  EXPECT_TRUE(onDialogue());
  s->wait(30);
  EXPECT_TRUE(onPanel()) << "its own opening timer";
  s->wait(1000);
  EXPECT_TRUE(onDialogue());
  EXPECT_EQ(world().matchesBooked[2], 4);
  EXPECT_FALSE(boxerPassRan());
}

TEST_F(FightOffer, EveryLayerReadsOnEveryDisplayShape) {
  Boxer& r = world().boxer[red];
  r.FirstName = "Maximilian-Alexander";
  r.Surname = "Featherstonehaugh-Montgomery";
  world().boxer[own].FirstName = "Bartholomew-Augustus";
  world().boxer[own].Surname = "Wolstenholme-Fitzgerald";
  world().boxer[own].FightsBooked = 3;
  const World base = world();
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s->engine, shape);
    SCOPED_TRACE(shape.name);
    world() = base;
    // Each layer covers the screen whole; only its own layout is seen.
    auto layerOf = [&](const std::string& text) {
      const DisplayObject* layer = nullptr;
      walk(s->engine.root(), [&](const DisplayObject& o) {
        auto t = dynamic_cast<const Text*>(&o);
        if (t && t->shownOnScreen() && t->text() == text) layer = o.parent();
      });
      return layer;
    };
    auto check = [&](const char* layer, const std::string& text) {
      const DisplayObject* top = layerOf(text);
      ASSERT_NE(top, nullptr) << layer;
      for (auto& f : testing::layoutFaults(s->engine, *top)) ADD_FAILURE() << f << " (" << layer << ")";
    };
    auto checkDialogue = [&](const char* layer) {
      for (auto& f : testing::dialogueLayoutFaults(s->engine)) ADD_FAILURE() << f << " (" << layer << ")";
    };
    s->go("scripts.game");
    s->wait(20);
    open();
    checkDialogue("manager");
    tapEmpty();
    check("panel", "These are the terms you are being offered for this match:");
    ASSERT_TRUE(s->tap("Compare\nBoxers"));
    check("compare", "- Chin -");
    ASSERT_TRUE(s->tap("Back"));
    step(+10, 8);
    ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
    tapEmpty();
    ASSERT_TRUE(s->hasText("100%"));
    check("panel, refused", "These are the terms you are being offered for this match:");
    step(-10, 9);
    ASSERT_TRUE(s->tap("Negotiate/\nAccept"));
    tapEmpty();
    checkDialogue("notice");
    tapEmpty();
  }
}

TEST_F(FightOffer, ATuesdayBooksNothing) {
  world().dayText = "Monday";
  world().day = 13;
  world().matchesBooked[2] = 0;
  for (int b = 6; b <= 10; ++b) world().redFighter[b] = world().blueFighter[b] = noBoxer;
  open();
  EXPECT_EQ(world().dayText, "Tuesday");
  EXPECT_FALSE(s->hasText(opening()));
  EXPECT_EQ(world().matchesBooked[2], 0);
  EXPECT_EQ(world().redFighter[6], noBoxer);
  EXPECT_TRUE(boxerPassRan()) << "the pass ran in the first frame";
}

TEST_F(FightOffer, AutoPlayRejectsTheOfferAndTheDayGoesOn) {
  s->game.debugAutoPlay = true;
  open();
  ASSERT_TRUE(s->hasText(opening()));
  // Rejected again and again, the offer comes back for the only pair there is;
  // a world that leaves one more pair lets the day end.
  world().boxer[world().rankingSlot[70]].Energy = 100;
  world().boxer[world().rankingSlot[71]].Energy = 100;
  int offers = 0;
  for (int i = 0; i < 60 && s->scene() == "scripts.daily_update"; ++i) {
    offers += s->hasText(opening()) ? 1 : 0;
    s->wait(500);
  }
  EXPECT_EQ(s->scene(), "scripts.game");
  EXPECT_GT(offers, 0);
  EXPECT_EQ(world().boxer[own].MatchBooked, 0) << "every offer rejected";
  EXPECT_EQ(world().matchesBooked[2], 5);
}

// Weeks of auto-play from a new game whose player has three free boxers in
// the middle of the ranking: every offer is rejected and the days go on.
struct AutoPlayWeeks : testing::WorldScreens {
  SessionOptions options() {
    SessionOptions o = WorldScreens::options();
    o.autoplay = true;
    return o;
  }
};

TEST_F(AutoPlayWeeks, EveryOfferIsRejectedAndTheGameNeverStops) {
  s = std::make_unique<Session>(options());
  ASSERT_TRUE(s->game.debugAutoPlay);
  World& w = world();
  generateWorld(w, s->game.random, s->game.clock);
  calculateInitialCards(w, s->game.random);
  int place = 0;
  for (int r : {40, 48, 56}) {
    Boxer& b = w.boxer[w.rankingSlot[r]];
    if (b.MatchBooked) continue;
    gm::testing::signToStable(w, b.LicenseNo, ContractTerms{4, 40, 40, "None"});
    ++place;
  }
  ASSERT_GT(place, 0);
  ASSERT_TRUE(s->go("scripts.game"));
  int offers = 0;
  bool onOffer = false;
  const int startDay = w.day;
  for (int i = 0; i < 1200; ++i) {  // ten minutes of virtual time
    s->wait(500);
    bool now = false;
    for (const std::string& t : s->texts()) now = now || t.rfind("How do you feel about a match between", 0) == 0;
    if (now && !onOffer) ++offers;
    onOffer = now;
    for (int p = 1; p <= place; ++p) {
      const Boxer& b = w.boxer[w.player.stableFighter[p]];
      ASSERT_EQ(b.MatchBooked, 0) << "an offer was accepted on " << w.dayText << " " << w.day << "." << w.month;
    }
  }
  const int days = (w.month - 4) * 30 + w.day - startDay;
  EXPECT_GT(days, 21) << "several weeks played";
  EXPECT_GT(offers, 0) << "and offers made";
}

}  // namespace
}  // namespace gm
