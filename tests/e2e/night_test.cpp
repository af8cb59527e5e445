/*
 * Checks the card driver, the scene that decides before each bout of a night whether to show the
 * tale of the tape, start an unseen fight, close the night or refuse the card. The tests write
 * matchRunning and attendEvent into the shared handover, then call planNextBout directly, enter
 * "scripts.run_card", or do both and compare the plan with what the scene did. Later scenes are
 * often replaced by empty ones, so that world and handover stay as the driver left them. Time
 * moves only through waits, which is why several checks sit just before and just after the
 * driver's one second pause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "night_fixture.h"
#include "rules/night.h"

namespace gm::testing {
namespace {

using Road = std::vector<std::string>;

class Night : public NightTest {
 protected:
  void SetUp() override {
    NightTest::SetUp();
    setUpNight();
  }
  // Call this before the step that leads to the scene, because the name has to be registered when
  // it is entered. The plain Scene does nothing itself, so a test can see what the scene before it
  // wrote.
  void forceStandIn(const char* scene) {
    s_->engine.scenes().add(scene, [] { return std::make_unique<Scene>(); });
  }
  // The card driver shown on the hand-over as it stands, the scenes it sends
  // the night on to stood in for.
  void showCardDriver() {
    for (const char* n : {"scripts.tale_of_tape", "scripts.run_match", "scripts.daily_update"}) forceStandIn(n);
    ASSERT_TRUE(s_->go("scripts.run_card"));
    // 20 ms let the driver act on its plan but stay far below its one second pause: an unseen
    // fight has not begun on return, while a tale of the tape has already been entered.
    s_->wait(20);
  }
  // Runs an unseen or watched fight to its end (at most minutes of virtual time).
  void fightToEnd(double maxMs = 120000) {
    // The fight is stepped by 250 ms, so the next scene may already have run for up to that long
    // when the loop ends.
    for (double t = 0; t < maxMs && s_->scene() == "scripts.run_match"; t += 250) s_->wait(250);
    // A failed ASSERT leaves only this helper and the calling test runs on, so callers check the
    // scene again themselves.
    ASSERT_NE(s_->scene(), "scripts.run_match");
  }
};

// ---- the driver's decision ----

TEST_F(Night, SnapshotOfEachBoutIsTakenFromItsSlotAsItStandsNow) {
  for (int bout = 1; bout <= 5; ++bout) {
    SCOPED_TRACE(bout);
    Handover& h = handover();
    // watchFight starts as true so that a write by the driver shows. Bout 3 is unattended and must
    // turn it false; bout 2 is attended and must leave it true.
    h.matchRunning = bout, h.attendEvent = bout % 2 == 0, h.watchFight = true;
    const NightPlan plan = planNextBout(world(), h.matchRunning, h.attendEvent);
    EXPECT_EQ(plan.step, h.attendEvent ? NightStep::TaleOfTape : NightStep::UnseenFight);
    // An attended bout leaves watchFight to the tale of the tape.
    EXPECT_EQ(plan.watchFight, h.attendEvent ? std::nullopt : std::optional<bool>(false));
    const BoutSnapshot want{red(bout).FirstName, red(bout).Surname,  blue(bout).FirstName,
                            blue(bout).Surname,  red(bout).Ranking, blue(bout).Ranking};
    EXPECT_EQ(plan.snapshot, want);
    showCardDriver();
    EXPECT_EQ(h.watchFight, h.attendEvent);
    EXPECT_EQ(h.snapshot, want);
  }
  // Six is one past the last bout: the plan closes the night without a snapshot, and the handover
  // keeps the one of bout 5.
  handover().matchRunning = 6;
  const BoutSnapshot last = handover().snapshot;
  const NightPlan plan = planNextBout(world(), 6, handover().attendEvent);
  EXPECT_EQ(plan.step, NightStep::CloseNight);
  EXPECT_EQ(plan.snapshot, std::nullopt);
  showCardDriver();
  EXPECT_EQ(handover().snapshot, last);
}

TEST_F(Night, ABoutAfterAnUpsetCarriesTheRankingAfterIt) {
  // Bout 1's winner has taken the place of a boxer who fights in bout 4.
  Boxer& upsetter = red(1);
  Boxer& displaced = blue(4);
  // The ranks are copied first because both names are references: after the swap,
  // displaced.Ranking already reads as the other man's old rank.
  const int upsetterWas = upsetter.Ranking, displacedWas = displaced.Ranking;
  swapRankings(upsetter, displaced);
  handover().matchRunning = 4, handover().attendEvent = false;
  const NightPlan plan = planNextBout(world(), 4, false);
  ASSERT_TRUE(plan.snapshot);
  EXPECT_EQ(plan.snapshot->blueRank, upsetterWas);
  showCardDriver();
  EXPECT_EQ(handover().snapshot.blueRank, upsetterWas);
  EXPECT_NE(handover().snapshot.blueRank, displacedWas);
}

TEST_F(Night, ANightNeverStartsOnACardWithAnEmptyCorner) {
  struct Case {
    int matchRunning;
    int emptySlot;
    bool red;
    NightStep step;
  };
  // Only a hole in a bout still to come counts. At bout 4 an empty slot 5 abandons the night,
  // while an empty slot 2 lets the fight go ahead. Before or at bout 1 nothing has been fought
  // yet, so the answer is Cancel and not Abandon.
  const Case cases[] = {
      {1, 1, true, NightStep::Cancel},  {1, 5, false, NightStep::Cancel},  {1, 3, true, NightStep::Cancel},
      {4, 5, true, NightStep::Abandon}, {4, 2, false, NightStep::UnseenFight},  // a bout already fought
      {0, 6, true, NightStep::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchRunning) + " " + std::to_string(c.emptySlot));
    // A new night for each row, or the corner emptied by the row before would still be missing.
    setUpNight();
    (c.red ? world().redFighter : world().blueFighter)[c.emptySlot] = noBoxer;
    handover().matchRunning = c.matchRunning, handover().attendEvent = false;
    // A refused card must not touch the snapshot, so it is kept here for comparison after the
    // driver has run.
    const BoutSnapshot before = handover().snapshot;
    const NightPlan plan = planNextBout(world(), c.matchRunning, false);
    EXPECT_EQ(plan.step, c.step);
    if (c.step == NightStep::Cancel || c.step == NightStep::Abandon) {
      EXPECT_FALSE(plan.fault.empty());
      EXPECT_EQ(plan.snapshot, std::nullopt);
      ::testing::internal::CaptureStderr();
      showCardDriver();
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(handover().snapshot, before);
    }
  }
}

// ---- the roads of one bout, scene by scene ----

TEST_F(Night, SimulatedBoutGoesAfterASecondIntoAnUnseenFightAndOnToTheBookkeeping) {
  forceStandIn("scripts.post_fight_tasks");
  show("scripts.pre_event_card");
  ASSERT_TRUE(s_->tap("Sim\nEvent"));
  ASSERT_EQ(s_->scene(), "scripts.run_card");
  EXPECT_TRUE(s_->texts().empty());  // the driver shows nothing of its own
  // The two waits bracket the pause: at 960 ms the driver is still there, at 1020 ms the fight has
  // begun.
  s_->wait(960);
  EXPECT_EQ(s_->scene(), "scripts.run_card");
  s_->wait(60);
  ASSERT_EQ(s_->scene(), "scripts.run_match");
  EXPECT_FALSE(handover().watchFight);
  EXPECT_TRUE(s_->hasText("Running Match No.1: " + red(1).FirstName + " " + red(1).Surname + " v " +
                          blue(1).FirstName + " " + blue(1).Surname));
  fightToEnd();
  EXPECT_EQ(s_->scene(), "scripts.post_fight_tasks");
  // Rankings change in the bookkeeping after the fight, which is an empty scene here, so the
  // snapshot still agrees with the world.
  EXPECT_EQ(handover().snapshot.redRank, red(1).Ranking);
}

TEST_F(Night, AttendedBoutShowsTheTaleOfTapeTheFightAndTheResult) {
  forceStandIn("scripts.post_fight_tasks");
  handover().matchRunning = 2, handover().attendEvent = true;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  s_->wait(20);
  EXPECT_EQ(s_->scene(), "scripts.tale_of_tape");
  EXPECT_NE(text("Match 2"), nullptr);
  ASSERT_TRUE(s_->tap("Sim\nFight"));
  ASSERT_EQ(s_->scene(), "scripts.run_match");
  fightToEnd();
  ASSERT_EQ(s_->scene(), "scripts.match_results");
  EXPECT_NE(text("Match 2"), nullptr);
  // The test does not fix the outcome, so the expected words follow matchWinner, where 0 means a
  // draw.
  EXPECT_TRUE(s_->hasText(handover().result.matchWinner ? "beat" : "drew with"));
  ASSERT_TRUE(s_->tap("Continue"));
  EXPECT_EQ(s_->scene(), "scripts.post_fight_tasks");
}

TEST_F(Night, SimAllRemainingSkipsThisBoutsResultAndEveryLaterTaleOfTape) {
  forceStandIn("scripts.post_fight_tasks");
  handover().matchRunning = 3, handover().attendEvent = true;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  s_->wait(20);
  ASSERT_EQ(s_->scene(), "scripts.tale_of_tape");
  ASSERT_TRUE(s_->tap("Sim All\nRemaining\nFights"));
  ASSERT_EQ(s_->scene(), "scripts.run_match");
  fightToEnd();
  EXPECT_EQ(s_->scene(), "scripts.post_fight_tasks");
  // Bout 4: no tale of the tape, the fight after a second.
  handover().matchRunning = 4;
  // attendEvent is not written again: the driver has to find the choice left by "Sim All" at bout
  // 3. A tale of the tape would show up as an extra scene on the road.
  ASSERT_TRUE(s_->go("scripts.run_card"));
  const Road road = this->road(1100);
  EXPECT_EQ(road, (Road{"scripts.run_card", "scripts.run_match"}));
  EXPECT_FALSE(handover().watchFight);
}

TEST_F(Night, AfterTheFifthBoutTheScheduleShiftsOnceAndTheDailyUpdateFollows) {
  forceStandIn("scripts.daily_update");
  World& w = world();
  // A full copy, since the driver shifts the schedule in place.
  const World before = w;
  handover().matchRunning = 6, handover().eventCancelled = false;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  s_->wait(20);
  // One shift: event 2 is now tonight's slot, a new fifth event five weeks on.
  EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]);
  EXPECT_EQ(w.worldEvent[4], before.worldEvent[5]);
  // An event owns five bout slots, so shifting by one event moves slot 6 to slot 1 and leaves
  // slots 21 to 25 for the new fifth event, still empty.
  EXPECT_EQ(w.redFighter[1], before.redFighter[6]);
  EXPECT_EQ(w.matchesBooked[5], 0);
  EXPECT_EQ(w.redFighter[25], noBoxer);
  EXPECT_EQ(w.worldEvent[5].Day, 23);
  EXPECT_EQ(w.worldEvent[5].Month, 5);
  EXPECT_EQ(s_->scene(), "scripts.run_card");
  // The shift came within the first 20 ms, but the scene changes only after the pause: 960 ms have
  // passed here and 1020 after the next wait.
  s_->wait(940);
  EXPECT_EQ(s_->scene(), "scripts.run_card");
  s_->wait(60);
  EXPECT_EQ(s_->scene(), "scripts.daily_update");
  EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]);  // no second shift
  EXPECT_EQ(w.dayText, "Saturday");
  EXPECT_FALSE(handover().eventCancelled);
}

TEST_F(Night, RefusedCardGoesToTheDailyUpdateWithoutAFight) {
  forceStandIn("scripts.daily_update");
  world().blueFighter[4] = noBoxer;
  const World before = world();
  show("scripts.pre_event_card");  // no road of the game leads here with such a card
  ASSERT_TRUE(s_->tap("Sim\nEvent"));
  // Checked without any wait: a refusal skips the one second pause that an unseen fight gets.
  EXPECT_EQ(s_->scene(), "scripts.daily_update");
  EXPECT_TRUE(handover().eventCancelled);  // the daily update calls it off
  // Long enough for a leftover one second timer to fire; a fight or a schedule shift would then
  // show in the comparison of the worlds.
  s_->wait(1500);
  EXPECT_EQ(world(), before);
}

TEST_F(Night, RefusedCardIsCalledOffWithOneLineAndTheNextDayFollows) {
  struct Case {
    int slot;
    bool red;
  };
  for (Case c : {Case{1, true}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(std::to_string(c.slot) + (c.red ? " red" : " blue"));
    setUpNight();
    (c.red ? world().redFighter : world().blueFighter)[c.slot] = noBoxer;
    // The licences are collected before the tap, because the shift afterwards puts another card
    // into these slots. The emptied corner is left out, as it names no boxer.
    std::vector<int> onCard;
    for (int slot = 1; slot <= boutsPerEvent; ++slot)
      for (int l : {world().redFighter[slot], world().blueFighter[slot]})
        if (isBoxer(l)) onCard.push_back(l);
    const World before = world();
    show("scripts.pre_event_card");
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s_->tap("Sim\nEvent"));
    s_->wait(50);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Counting line ends counts the messages, so a second report from any scene on the way would
    // fail here.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("bout slot " + std::to_string(c.slot) + " has an empty corner"), std::string::npos) << err;
    // The real daily update: the event called off, its boxers free, one shift, the Sunday.
    EXPECT_EQ(s_->scene(), "scripts.daily_update");
    // The real daily update uses the flag up; with the empty scene of the test above it stays set.
    EXPECT_FALSE(handover().eventCancelled);
    EXPECT_EQ(world().worldEvent[1], before.worldEvent[2]);
    EXPECT_EQ(world().dayText, "Sunday");
    for (int l : onCard) {
      EXPECT_EQ(world().boxer[l].MatchBooked, 0) << l;
      // The sum of wins, losses and draws is the number of bouts fought, and a cancelled event
      // must not raise it.
      EXPECT_EQ(world().boxer[l].Wins + world().boxer[l].Losses + world().boxer[l].Draws,
                before.boxer[l].Wins + before.boxer[l].Losses + before.boxer[l].Draws)
          << l;
    }
  }
}

}  // namespace
}  // namespace gm::testing
