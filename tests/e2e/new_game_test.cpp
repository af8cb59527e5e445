#include <gtest/gtest.h>

#include "signing_fixture.h"
#include "../support/layout.h"
#include "../support/display_shapes.h"
#include "rules/negotiation.h"

using namespace gm;

namespace {

const char* const welcomeText =
    "Welcome. I'm Delia, your personal assistant. There will now be a brief delay whilst the game world is "
    "created. Please tap to continue.";
const char* const promptText =
    "You must now choose from one to three fighters to manage from the six available rookies.";
const char* const hintText = "(You must have at least 1 fighter in your stable to proceed.)";

struct NewGame : gm::testing::SigningScreens {
  // Signs the rookie of row k with terms he accepts at once.
  void signRow(int k) {
    openNegotiation(k);
    const int ranking = 94 + k;
    EXPECT_EQ(handover().statsIndex, StatsIndex::ranking(ranking));
    const auto said = offerAndTapThrough(acceptable(ranking));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0],
              "Excellent! Your contract is just what I'm looking for. I look forward to seeing how my career "
              "progresses in your hands.");
    ASSERT_EQ(s->scene(), "scripts.stable_choice");
  }
};

TEST_F(NewGame, FromTheTitleToTheStableChoice) {
  EXPECT_EQ(s->scene(), "scripts.start");
  EXPECT_EQ(handover().previousScreen, PreviousScreen::Start);
  ASSERT_TRUE(s->tap("New\nGame"));
  EXPECT_EQ(s->scene(), "scripts.intro");
  EXPECT_TRUE(s->hasText(welcomeText));
  EXPECT_EQ(count("New Game Started"), 1);

  // The world of the fixture is replaced by a new one at the set-up.
  world().day = 30, world().month = 9, world().year = 2019, world().dayText = "Monday";
  world().player.stableFighters = 2;
  handover().eventIndex = 4;
  tapScreen();
  s->wait(90);
  EXPECT_EQ(s->scene(), "scripts.intro");  // the welcome waits 100 ms
  s->wait(60);
  EXPECT_EQ(s->scene(), "scripts.intro_choose_stable");
  EXPECT_TRUE(s->hasText(promptText));
  EXPECT_EQ(s->events(), (std::vector<std::string>{"New Game Started", "New Game Setup Complete"}));
  EXPECT_EQ(world().day, 12);
  EXPECT_EQ(world().month, 4);
  EXPECT_EQ(world().year, 2015);
  EXPECT_EQ(world().dayText, "Sunday");
  EXPECT_EQ(world().player.stableFighters, 0);
  EXPECT_EQ(handover().eventIndex, 4);  // hand-over values outlive a new game
  for (int r = 95; r <= 100; ++r) {
    EXPECT_EQ(ranked(r).Ranking, r);
    EXPECT_EQ(ranked(r).PlayerStable, 0);
    EXPECT_EQ(ranked(r).ContractExpired, 1);
  }

  handover().adState = "loaded";
  tapScreen();
  EXPECT_EQ(handover().adState, "null");
  EXPECT_EQ(adCalls("loadInterstitial"), 1);
  EXPECT_EQ(s->events().back(), "Start New: Ad requested");
  s->wait(480);
  EXPECT_EQ(s->scene(), "scripts.intro_choose_stable");  // 500 ms later
  s->wait(40);
  ASSERT_EQ(s->scene(), "scripts.stable_choice");

  EXPECT_TRUE(s->hasText("Sunday 12.4.2015"));
  for (const char* h : {"Rank", "Name", "Age", "Rating"}) EXPECT_TRUE(s->hasText(h)) << h;
  for (int r = 95; r <= 100; ++r) {
    const Boxer& b = ranked(r);
    EXPECT_TRUE(s->hasText(std::to_string(r) + ".")) << r;
    EXPECT_TRUE(s->hasText(b.FirstName + " " + b.Surname)) << r;
    EXPECT_TRUE(s->hasText(std::to_string(b.OverallRating))) << r;
  }
  EXPECT_EQ(countButtons("Stats"), 6);
  EXPECT_TRUE(s->hasText("Stable: 0 out of 3 fighters contracted"));
  EXPECT_TRUE(s->hasText(hintText));
  EXPECT_EQ(countButtons("Continue"), 0);
  EXPECT_FALSE(s->tap("Continue"));
}

TEST_F(NewGame, TheTitleLoadsASavedGame) {
  ASSERT_TRUE(s->tap("Load\nGame"));
  EXPECT_EQ(s->scene(), "scripts.start_load_game");
}

TEST_F(NewGame, TheWelcomeAndThePromptActOncePerGame) {
  ASSERT_TRUE(s->tap("New\nGame"));
  for (int i = 0; i < 3; ++i) tapScreen();
  s->wait(150);
  EXPECT_EQ(count("New Game Setup Complete"), 1);
  ASSERT_EQ(s->scene(), "scripts.intro_choose_stable");
  // Taps on the way out ask for one interstitial only.
  tapScreen();
  s->wait(200);
  tapScreen();
  s->wait(200);
  tapScreen();
  s->wait(200);
  EXPECT_EQ(s->scene(), "scripts.stable_choice");
  EXPECT_EQ(count("Start New: Ad requested"), 1);
  EXPECT_EQ(adCalls("loadInterstitial"), 1);
  // Only the beginning of a touch counts on the dialogues.
  ASSERT_TRUE(s->go("scripts.intro"));
  s->engine.touch(TouchPhase::Moved, 640, 300);
  s->engine.touch(TouchPhase::Ended, 640, 300);
  s->wait(200);
  EXPECT_EQ(s->scene(), "scripts.intro");
}

class Signings : public NewGame, public ::testing::WithParamInterface<int> {};

TEST_P(Signings, OneToThreeRookiesThenContinue) {
  const int n = GetParam();
  toStableChoice();
  std::vector<int> signedLicences;
  for (int k = 1; k <= n; ++k) {
    // Rows 2, 4, 6: the places fill in the order of signing.
    const int row = 2 * k;
    signedLicences.push_back(ranked(94 + row).LicenseNo);
    signRow(row);
    EXPECT_TRUE(s->hasText("Stable: " + std::to_string(k) + " out of 3 fighters contracted"));
    EXPECT_EQ(countButtons("Continue"), 1);
    EXPECT_FALSE(s->hasText(hintText));
  }
  const Player& p = world().player;
  EXPECT_EQ(p.stableFighters, n);
  for (int place = 1; place <= 3; ++place)
    EXPECT_EQ(p.stableFighter[place], place <= n ? signedLicences[place - 1] : noBoxer) << place;
  for (int l : signedLicences) EXPECT_EQ(world().boxer[l].PlayerStable, 1);

  // A signed rookie's card offers no contract; with three signed, nobody's does.
  for (int row = 1; row <= 6; ++row) {
    openCard(row);
    const bool isSigned = ranked(94 + row).PlayerStable == 1;
    EXPECT_EQ(countButtons("Offer\nContract"), n < 3 && !isSigned ? 1 : 0) << row;
    ASSERT_TRUE(s->tap("Back"));
    ASSERT_EQ(s->scene(), "scripts.stable_choice");
  }

  // Continue books the first card without the player's boxers.
  ASSERT_EQ(world().matchesBooked[1], 0);
  ASSERT_TRUE(s->tap("Continue"));
  EXPECT_EQ(s->scene(), "scripts.show_inter_ad_start");
  EXPECT_EQ(world().matchesBooked[1], 5);
  EXPECT_EQ(world().worldEvent[1].Day, 18);
  EXPECT_EQ(world().worldEvent[5].Day, 16);
  for (int slot = 1; slot <= 5; ++slot) {
    for (int l : signedLicences) {
      EXPECT_NE(world().redFighter[slot], l);
      EXPECT_NE(world().blueFighter[slot], l);
    }
  }
  // The interstitial asked for at the prompt is shown by the wait screen, then the hub.
  s->engine.event([&] { s->ads.send(false, "loaded"); });
  s->wait(50);
  s->engine.event([&] { s->ads.send(false, "shown"); });
  s->wait(50);
  EXPECT_EQ(s->scene(), "scripts.game");
}

INSTANTIATE_TEST_SUITE_P(NewGame, Signings, ::testing::Values(1, 2, 3));

// Two touches on "Continue" before the scene changes book one first card:
// the world is the same as after a single touch.
TEST_F(NewGame, ASecondTouchOnContinueActsOnce) {
  World once;
  for (bool twice : {false, true}) {
    TearDown();
    SetUp();
    toStableChoice();
    signRow(1);
    if (twice) doubleTouch("Continue");
    else ASSERT_TRUE(s->tap("Continue"));
    s->wait(20);
    EXPECT_EQ(s->scene(), "scripts.show_inter_ad_start");
    if (!twice) once = world();
    else EXPECT_TRUE(world() == once);
  }
}

TEST_F(NewGame, ASecondTouchOnThePromptAsksForOneInterstitial) {
  ASSERT_TRUE(s->tap("New\nGame"));
  doubleTouchScreen();
  s->wait(150);
  EXPECT_EQ(count("New Game Setup Complete"), 1);
  doubleTouchScreen();
  s->wait(600);
  EXPECT_EQ(s->scene(), "scripts.stable_choice");
  EXPECT_EQ(count("Start New: Ad requested"), 1);
  EXPECT_EQ(adCalls("loadInterstitial"), 1);
}

TEST_F(NewGame, ANewGameAfterAnotherStartsAfresh) {
  toStableChoice();
  signRow(3);
  ASSERT_TRUE(s->tap("Continue"));
  s->wait(16000);  // nothing reported: the wait screen gives up after its limit
  ASSERT_EQ(s->scene(), "scripts.game");
  handover().previousScreen = PreviousScreen::ShowStable;
  ASSERT_TRUE(s->go("scripts.start"));
  EXPECT_EQ(handover().previousScreen, PreviousScreen::Start);
  toStableChoice();
  EXPECT_TRUE(s->hasText("Stable: 0 out of 3 fighters contracted"));
  EXPECT_EQ(world().matchesBooked[1], 0);
  EXPECT_EQ(world().player, Player{});
}

// Every text readable and clear of the others on every display shape.
TEST_F(NewGame, ScreensFitTheDisplay) {
  const World fresh = world();
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s->engine, shape);
    world() = fresh;
    auto check = [&](const std::string& what) {
      for (auto& f : gm::testing::layoutFaults(s->engine)) ADD_FAILURE() << f << " (" << what << ", " << shape.name << ")";
    };
    show("scripts.start");
    check("title");
    for (const char* d : {"scripts.intro", "scripts.intro_choose_stable", "scripts.mid_game_contract_agent"}) {
      handover().statsIndex = StatsIndex::ranking(40);
      show(d);
      for (auto& f : gm::testing::dialogueLayoutFaults(s->engine)) ADD_FAILURE() << f << " (" << d << ", " << shape.name << ")";
    }
    // None, one and three rookies signed.
    show("scripts.stable_choice");
    check("stable choice, none signed");
    for (int ranking : {95, 96, 97}) {
      ASSERT_TRUE(signContract(world(), world().rankingSlot[ranking], acceptable(ranking)));
      if (ranking == 96) continue;
      show("scripts.stable_choice");
      check("stable choice, " + std::to_string(world().player.stableFighters) + " signed");
    }
    world() = fresh;
    for (int r : {1, 95}) {
      handover().statsIndex = StatsIndex::ranking(r);
      show("scripts.offer_contract");
      check("form");
    }
    // The form with its values edited to their widest, refused: the reply over
    // it, then the form again with the terms that fell short in red.
    press(OfferStep::FightsUp1, 10);
    press(OfferStep::RankUp10);
    press(OfferStep::PurseUp10, 12);
    press(OfferStep::TitleDown);
    ASSERT_EQ(shownOffer(), (ContractOffer{8, 100, "World", 100}));
    check("form, edited");
    ASSERT_TRUE(s->tap("Offer\nContract"));
    ASSERT_TRUE(replyShowing());
    const DisplayObject* replyLayer = nullptr;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      if (auto t = dynamic_cast<const Text*>(&o); t && t->shownOnScreen() && t->text() == reply()) replyLayer = o.parent();
    });
    ASSERT_NE(replyLayer, nullptr);
    for (auto& f : gm::testing::layoutFaults(s->engine, *replyLayer))
      if (f.rfind("text", 0) == 0 && f.find(" image ") == std::string::npos)
        ADD_FAILURE() << f << " (form's reply, " << shape.name << ")";
    for (int i = 0; i < 10 && replyShowing(); ++i) tapScreen();
    ASSERT_FALSE(replyShowing());
    ASSERT_TRUE(red("Minimum\nRanking"));
    check("form, refused");
  }
}

// The check sees the faults of the old fit of a 19.5:9 phone, which filled
// the width and showed only 591 units of the canvas's height: the foot
// buttons over the stable's count and over the form's step buttons, and step
// buttons cut off at the foot.
TEST_F(NewGame, TheLayoutCheckCatchesTheOldPhoneFit) {
  s->engine.setVisibleRect({0, 185.5f, 1280, 591});
  struct Case {
    const char* scene;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"scripts.stable_choice",
       {"text \"Stable: 1 out of 3 fighters contracted\" overlaps image images/button_115x80.png"}},
      {"scripts.offer_contract",
       {"image images/button_115x60_+10.png overlaps image images/button_115x80.png",
        "image images/button_115x60_-10.png leaves the visible area"}},
  };
  world().player.stableFighters = 1;
  handover().statsIndex = StatsIndex::ranking(95);
  for (const Case& c : cases) {
    show(c.scene);
    const auto found = gm::testing::layoutFaults(s->engine);
    std::string all;
    for (auto& f : found) all += f + "\n";
    for (const auto& f : c.faults) EXPECT_NE(all.find(f), std::string::npos) << c.scene << ": " << f << "\n" << all;
  }
}

}  // namespace
