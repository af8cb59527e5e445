/*
 * Checks the bookkeeping scene between a fight and the next bout: it resets the boxers'
 * conditions, shows broken records and title bouts as news, and raises matchRunning by one before
 * it returns to the card driver. A test reaches it either through a whole unseen fight or
 * directly, with a snapshot and a result written into the handover. Without news the scene leaves
 * after a second; with news it waits for a tap, unless debugAutoPlay is on. Many checks wait on
 * after the scene has left, to show that a tap and a timer together never step the night twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/layout.h"
#include "rules/bout_history.h"
#include "ui/date_line.h"
#include "../support/new_game.h"
#include "../support/display_shapes.h"
#include "shell_fixture.h"

namespace gm::testing {
namespace {

// The lower-case setUp is not the hook GoogleTest runs: each test calls it first, choosing
// autoplay, and uses world() and handover() only afterwards.
class PostFight : public ShellTest {
 protected:
  // A new game's world with its first card; the card driver stood in for.
  Session& setUp(bool autoplay = false) {
    Session& s = start(autoplay);
    s.engine.scenes().add("scripts.match_results", [] { return std::make_unique<Scene>(); });
    NewGame ng(77);
    EXPECT_EQ(ng.firstCard(), 5);
    s.game.world = ng.world;
    return s;
  }
  World& world() { return s_->game.world; }
  Handover& handover() { return s_->game.handover; }
  // The slot is looked up anew on each call, so the same call gives another boxer once the slot
  // has been rewritten. The slot must hold a boxer.
  Boxer& red(int slot) { return world().boxer[world().redFighter[slot]]; }
  Boxer& blue(int slot) { return world().boxer[world().blueFighter[slot]]; }

  // What the card driver writes before bout `slot`.
  void snapshot(int slot) {
    handover().matchRunning = slot;
    handover().snapshot = boutSnapshot(world(), slot);
  }

  // Bout `slot` fought unseen, up to the moment the fight leaves.
  void fightUnseen(int slot) {
    snapshot(slot);
    // With both flags false the fight leads straight to the bookkeeping and not to a result
    // screen.
    handover().attendEvent = false;
    handover().watchFight = false;
    ASSERT_TRUE(s_->go("scripts.run_match"));
    // At most 240 steps of 250 ms, one minute in all. The last step can run up to 250 ms into the
    // next scene, so at least 750 ms of its quiet second remain for the caller.
    for (int t = 0; t < 240 && s_->scene() == "scripts.run_match"; ++t) s_->wait(250);
    ASSERT_EQ(s_->scene(), "scripts.post_fight_tasks");
  }

  // The post-fight scene entered directly, as the fight leaves the result.
  void enterAfter(int slot, int matchWinner, const std::string& winType) {
    snapshot(slot);
    // A fresh result drops what an earlier bout left behind. matchWinner is 1 for the red corner
    // and 2 for the blue one. It must be filled in before the history entry below is made from it.
    handover().result = BoutResult{};
    handover().result.matchWinner = matchWinner;
    handover().result.winType = winType;
    pushBoutHistory(red(slot), blue(slot), handover().result, world().day, world().month, world().year);
    ASSERT_TRUE(s_->go("scripts.post_fight_tasks"));
    ASSERT_EQ(s_->scene(), "scripts.post_fight_tasks");
  }

  // The six announced records set before, each beaten by any first bout.
  void recordsOnTheBooks() {
    // A break is announced only when the record had an earlier entry; without this call the same
    // first bouts pass silently. The records count from index 1.
    for (int e = 1; e <= 6; ++e) world().worldRecord[e] = WorldRecord{"Old Timer", 4, 7, 2014, 0, 0, 0, 0};
  }

  // The main event a title bout: the champion stands there when he is on
  // the card at all (card order), else he takes its blue corner.
  void titleBoutInSlot5() {
    if (red(5).Ranking == 1 || blue(5).Ranking == 1) return;
    // The old opponent is released before the slot is rewritten, because from then on blue(5)
    // means the champion.
    blue(5).MatchBooked = 0;
    world().blueFighter[5] = world().rankingSlot[1];
    blue(5).MatchBooked = 1;
  }

  // The news lines shown, from the top of the screen down.
  std::vector<std::string> newsLines() {
    std::vector<std::pair<float, std::string>> shown;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      auto t = dynamic_cast<const Text*>(&o);
      if (!t || !t->shownOnScreen()) return;
      // Title news contains " tonight" and record news the other phrase, so the date line and
      // other texts drop out.
      if (t->text().find(" tonight") != std::string::npos || t->text().find("has broken the record") != std::string::npos)
        shown.emplace_back(o.bounds().y, t->text());
    });
    // Pairs compare by height first, which gives the order on the screen whatever the order in the
    // display tree.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> out;
    for (auto& [y, text] : shown) out.push_back(text);
    return out;
  }
};

TEST_F(PostFight, AfterAnUnseenFightWithoutNewsNothingShowsAndTheNightGoesOnAfterASecond) {
  Session& s = setUp();
  fightUnseen(3);
  // The slots still name both boxers after the bookkeeping; it is their MatchBooked that has been
  // cleared.
  const int r = world().redFighter[3], b = world().blueFighter[3];
  for (int l : {r, b}) {
    const Boxer& x = world().boxer[l];
    EXPECT_EQ(x.KOCondition, 100);
    EXPECT_EQ(x.CutCondition, 100);
    EXPECT_EQ(x.BruiseCondition, 100);
    EXPECT_EQ(x.Wins + x.Losses + x.Draws, 1) << "the bout counted once";
    EXPECT_EQ(x.MatchBooked, 0);
  }
  EXPECT_TRUE(s.texts().empty()) << "nothing of the scene shows";
  s.tapAt(640, 481);
  // The fight's last step may have used 250 ms of the quiet second, so at most 750 ms are gone
  // after this wait and at least 1100 ms after the 600 that follow.
  s.wait(500);
  s.tapAt(640, 481);
  EXPECT_EQ(s.scene(), "scripts.post_fight_tasks") << "a tap in the quiet second does nothing";
  EXPECT_EQ(handover().matchRunning, 3);
  s.wait(600);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(handover().matchRunning, 4);
  // Three more seconds would let a timer still running raise matchRunning again.
  s.wait(3000);
  EXPECT_EQ(handover().matchRunning, 4);
}

TEST_F(PostFight, ConditionsAreResetWhileEnergyKeepsWhatTheFightLeft) {
  setUp();
  // The two corners start from different values, zero included, so a reset that depended on the
  // old value would show. 12.25 has an exact binary form, which lets the energy be compared
  // without a tolerance.
  red(2).KOCondition = 3, red(2).CutCondition = 41.5, red(2).BruiseCondition = 0, red(2).Energy = 12.25;
  blue(2).KOCondition = 88, blue(2).CutCondition = 0, blue(2).BruiseCondition = 57, blue(2).Energy = 64;
  enterAfter(2, 1, "Cut");
  for (Boxer* x : {&red(2), &blue(2)}) {
    EXPECT_EQ(x->KOCondition, 100);
    EXPECT_EQ(x->CutCondition, 100);
    EXPECT_EQ(x->BruiseCondition, 100);
  }
  EXPECT_EQ(red(2).Energy, 12.25);
  EXPECT_EQ(blue(2).Energy, 64);
}

TEST_F(PostFight, SevenNewsItemsShowTogetherTheTitleLastAndWaitForATap) {
  Session& s = setUp();
  recordsOnTheBooks();
  // The champion's bout: he loses it, and the challenger breaks all six records too.
  titleBoutInSlot5();
  // Both boxers are picked before the scene runs: the result moves the challenger to rank 1, and
  // the same test afterwards would swap the two names.
  Boxer& champion = red(5).Ranking == 1 ? red(5) : blue(5);
  Boxer& challenger = red(5).Ranking == 1 ? blue(5) : red(5);
  const std::string crowned = challenger.FirstName + " " + challenger.Surname +
                              " has been crowned the new World Heavyweight Champion after beating defending champion " +
                              champion.FirstName + " " + champion.Surname + " tonight.";
  // The champion has to lose, so a champion in red means winner 2 and a champion in blue means
  // winner 1.
  enterAfter(5, red(5).Ranking == 1 ? 2 : 1, "KO");
  const std::vector<std::string> lines = newsLines();
  ASSERT_EQ(lines.size(), 7u);
  // Oldest at the top: the six records in the order they are tested, then the title.
  const std::string winner = challenger.FirstName + " " + challenger.Surname;
  const std::string loser = champion.FirstName + " " + champion.Surname;
  const std::string starts[] = {"With a total of 1 wins, " + winner, "With a total of 1 defeats, " + loser,
                                "By taking part in 1 fights without suffering a single defeat, " + winner,
                                "By taking part in 1 fights without achieving a single win, " + loser,
                                "By winning 1 fights in a row, " + winner, "By losing 1 fights in a row, " + loser};
  // rfind with position 0 tests whether the line begins with the text. Every number is 1 because
  // this is the first bout of both men.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
  EXPECT_EQ(lines.back(), crowned) << "the newest item, at the bottom";
  EXPECT_TRUE(s.hasText(dateLineText(world())));
  EXPECT_EQ(challenger.Ranking, 1);

  s.wait(60000);
  EXPECT_EQ(s.scene(), "scripts.post_fight_tasks") << "news waits for the player";
  EXPECT_EQ(handover().matchRunning, 5);
  // The second tap follows at once and must be ignored, or matchRunning would go from 5 to 7.
  s.tapAt(640, 481);
  s.tapAt(640, 481);
  s.wait(50);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(handover().matchRunning, 6) << "after the fifth bout the driver closes the night";
  s.wait(2000);
  EXPECT_EQ(handover().matchRunning, 6);
}

TEST_F(PostFight, DebugAutoPlayMovesOnAfterASecondWithOrWithoutNews) {
  Session& s = setUp(true);
  ASSERT_TRUE(s.game.debugAutoPlay);
  recordsOnTheBooks();
  enterAfter(1, 1, "Pts");
  EXPECT_FALSE(newsLines().empty());
  // 950 ms fall short of the timer, and the next 100 pass it.
  s.wait(950);
  EXPECT_EQ(s.scene(), "scripts.post_fight_tasks");
  s.wait(100);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(handover().matchRunning, 2);

  // Bout 2's boxers also reach counts of just 1, which ties the new records and does not break
  // them.
  enterAfter(2, 2, "Pts");  // the records were all set by bout 1's boxers: no news now
  EXPECT_TRUE(newsLines().empty());
  s.wait(1050);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(handover().matchRunning, 3);
}

TEST_F(PostFight, ATapBeforeTheDebugTimerStepsOnlyOnce) {
  Session& s = setUp(true);
  recordsOnTheBooks();
  enterAfter(1, 2, "TKO");
  s.wait(300);
  s.tapAt(640, 481);
  s.wait(50);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(handover().matchRunning, 2);
  // The tap came at 300 ms; this wait runs well past the moment the one second timer would have
  // fired.
  s.wait(2000);
  EXPECT_EQ(handover().matchRunning, 2);
}

// The five bouts of a night through the fight and the bookkeeping, with taps
// thrown in everywhere: every boxer of the card fights exactly once.
TEST_F(PostFight, NoBoutOfTheNightIsSkippedOrCountedTwice) {
  Session& s = setUp();
  std::vector<int> onCard;
  for (int slot = 1; slot <= 5; ++slot) onCard.insert(onCard.end(), {world().redFighter[slot], world().blueFighter[slot]});
  std::vector<int> seen;
  for (int slot = 1; slot <= 5; ++slot) {
    fightUnseen(slot);
    seen.push_back(handover().matchRunning);
    // Taps every 100 ms, for three seconds at most, fall into the quiet second as well as onto
    // news. The loop stops once the scene has left.
    for (int i = 0; i < 30 && s.scene() == "scripts.post_fight_tasks"; ++i) {
      s.tapAt(640, 481);
      s.wait(100);
    }
    ASSERT_EQ(s.scene(), "scripts.run_card");
    s.tapAt(640, 481);
    s.wait(1500);
    ASSERT_EQ(handover().matchRunning, slot + 1);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  for (int l : onCard) {
    const Boxer& x = world().boxer[l];
    EXPECT_EQ(x.Wins + x.Losses + x.Draws, 1) << l;
    EXPECT_EQ(x.NextFightOpponent, noBoxer) << l;
  }
}

TEST_F(PostFight, ABoutSlotWithoutTwoBoxersIsSaidOnStderrAndTheNightGoesOn) {
  Session& s = setUp();
  world().blueFighter[4] = noBoxer;
  // Copied after the corner was emptied, so the comparison shows that the scene itself changed
  // nothing in the world.
  const World before = world();
  handover().matchRunning = 4;
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(s.go("scripts.post_fight_tasks"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("bout slot 4"), std::string::npos) << err;
  EXPECT_TRUE(world() == before);
  EXPECT_TRUE(s.texts().empty());
  s.wait(1050);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  // The night moves on past the unusable slot, so one bad bout cannot hold it up.
  EXPECT_EQ(handover().matchRunning, 5);
}

TEST_F(PostFight, NewsFitsEveryDisplayShape) {
  Session& s = setUp();
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(s.engine, shape);
    // Each shape needs a new world, because the pass before has already broken the record and
    // fought the title bout.
    NewGame ng(77);
    ng.firstCard();
    world() = ng.world;
    // Only one record gets an earlier holder, so one break is announced; with the title defence
    // that makes the two lines expected below.
    world().worldRecord[1] = WorldRecord{"Old Timer", 4, 7, 2014, 0, 0, 0, 0};
    titleBoutInSlot5();
    enterAfter(5, red(5).Ranking == 1 ? 1 : 2, "Pts");  // a record break and the title defence
    ASSERT_EQ(newsLines().size(), 2u);
    for (auto& f : layoutFaults(s.engine)) ADD_FAILURE() << f << " (" << shape.name << ")";
  }
}

}  // namespace
}  // namespace gm::testing
