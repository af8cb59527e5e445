#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "night_fixture.h"
#include "ui/date_line.h"

namespace gm::testing {
namespace {

using Road = std::vector<std::string>;

// Whole nights played through the real scenes, answering each screen as the
// player would.
class NightRoad : public NightTest {
 protected:
  // Plays until the daily update; the scenes shown, each once per visit, and
  // for each unattended bout how long the driver waited before the fight.
  Road playOn(int simAllAtBout = 0) {
    Road road;
    unseenWaits.clear();
    double driverSince = -1;
    while (s_->scene() != "scripts.daily_update" && s_->engine.nowMs() < 3600 * 1000.0) {
      const std::string now = s_->scene();
      if (road.empty() || road.back() != now) {
        road.push_back(now);
        if (now == "scripts.run_card") driverSince = s_->engine.nowMs();
        if (now == "scripts.run_match" && driverSince >= 0 && road.size() >= 2 && road[road.size() - 2] == "scripts.run_card")
          unseenWaits.push_back(s_->engine.nowMs() - driverSince);
        if (now == "scripts.tale_of_tape") {
          snapshots.push_back(handover().snapshot);
          s_->tap(handover().matchRunning == simAllAtBout ? "Sim All\nRemaining\nFights" : "Sim\nFight");
          continue;
        }
        if (now == "scripts.match_results") {
          s_->tap("Continue");
          continue;
        }
      }
      if (now == "scripts.post_fight_tasks") s_->tapAt(640, 481);  // news waits for a tap
      s_->wait(1000.0 / 60);
    }
    road.push_back(s_->scene());
    return road;
  }
  // The night ends in the daily update; what it does there is its own.
  void forceDailyStandIn() {
    s_->engine.scenes().add("scripts.daily_update", [] { return std::make_unique<Scene>(); });
  }
  std::vector<double> unseenWaits;
  std::vector<BoutSnapshot> snapshots;
};

TEST_F(NightRoad, SimAllBeforeBoutThreeGivesBoutsOneAndTwoTheirScreensAndTheRestNone) {
  setUpNight();
  forceDailyStandIn();
  handover().matchRunning = 1, handover().attendEvent = true;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  const Road road = playOn(3);
  Road expected;
  for (int bout = 1; bout <= 2; ++bout)
    expected.insert(expected.end(),
                    {"scripts.tale_of_tape", "scripts.run_match", "scripts.match_results", "scripts.post_fight_tasks"});
  // Bout 3 from its tale of the tape into the fight unseen, and no result screen.
  expected.insert(expected.end(), {"scripts.tale_of_tape", "scripts.run_match", "scripts.post_fight_tasks"});
  for (int bout = 4; bout <= 5; ++bout)
    expected.insert(expected.end(), {"scripts.run_card", "scripts.run_match", "scripts.post_fight_tasks"});
  expected.insert(expected.end(), {"scripts.run_card", "scripts.daily_update"});
  EXPECT_EQ(road, expected);
  ASSERT_EQ(unseenWaits.size(), 2u);
  for (double ms : unseenWaits) EXPECT_NEAR(ms, 1000, 20);
  EXPECT_FALSE(handover().attendEvent);
  EXPECT_EQ(handover().matchRunning, 6);
}

TEST_F(NightRoad, ABoutAfterAnUpsetThatNightIsSnapshotWithTheRankingAfterIt) {
  setUpNight();
  forceDailyStandIn();
  // Bout 1: a boxer ranked 90 who cannot lose against one ranked 10, so
  // everyone ranked 10 to 89 drops one place when he wins.
  Boxer& underdog = red(1);
  Boxer& favourite = blue(1);
  swapRankings(underdog, ranked(90));
  swapRankings(favourite, ranked(10));
  for (int* a : {&underdog.Recovery, &underdog.Strength, &underdog.Stamina, &underdog.Chin, &underdog.Toughness,
                 &underdog.Intelligence, &underdog.Accuracy, &underdog.Defence, &underdog.Determination,
                 &underdog.Awareness, &underdog.Dodging, &underdog.HandSpeed, &underdog.Footwork, &underdog.Cuts})
    *a = 20;
  for (int* a : {&favourite.Recovery, &favourite.Strength, &favourite.Stamina, &favourite.Chin,
                 &favourite.Toughness, &favourite.Intelligence, &favourite.Accuracy, &favourite.Defence,
                 &favourite.Determination, &favourite.Awareness, &favourite.Dodging, &favourite.HandSpeed,
                 &favourite.Footwork, &favourite.Cuts})
    *a = 1;
  std::vector<int> before;
  for (int slot = 2; slot <= 5; ++slot) before.insert(before.end(), {red(slot).Ranking, blue(slot).Ranking});
  handover().matchRunning = 1, handover().attendEvent = true;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  playOn();
  ASSERT_EQ(snapshots.size(), 5u);
  ASSERT_EQ(snapshots[0].redRank, 90);
  ASSERT_EQ(underdog.History[1].WinLoss, "Win");
  int moved = 0;
  for (int slot = 2; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    const BoutSnapshot& snap = snapshots[static_cast<size_t>(slot - 1)];
    const int red0 = before[static_cast<size_t>(2 * (slot - 2))], blue0 = before[static_cast<size_t>(2 * (slot - 2) + 1)];
    // Taken before the bout, after bout 1's move: one place lower between 10 and 89.
    EXPECT_EQ(snap.redRank, red0 + (red0 >= 10 && red0 <= 89));
    EXPECT_EQ(snap.blueRank, blue0 + (blue0 >= 10 && blue0 <= 89));
    moved += (red0 >= 10 && red0 <= 89) + (blue0 >= 10 && blue0 <= 89);
  }
  EXPECT_GT(moved, 0);
}

TEST_F(NightRoad, FromTheHubsSaturdayThroughTheNightToTheSunday) {
  for (bool attend : {false, true}) {
    SCOPED_TRACE(attend ? "attended" : "simulated");
    setUpNight(attend ? 78 : 77);
    signToPlayer(blue(2));  // the reminder first
    const World before = world();
    toHub();
    ASSERT_TRUE(s_->tap("Advance\nGame"));
    ASSERT_EQ(s_->scene(), "scripts.pre_event_card");
    s_->tapAt(640, 400);  // away with the reminder
    if (attend) {
      ASSERT_TRUE(s_->tap("Attend\nEvent"));
      ASSERT_EQ(s_->scene(), "scripts.show_inter_ad_event");
      s_->wait(200);
      s_->engine.event([&] { s_->ads.send(true, "failed"); });
      s_->wait(100);
    } else {
      ASSERT_TRUE(s_->tap("Sim\nEvent"));
    }
    const Road road = playOn();
    ASSERT_EQ(road.back(), "scripts.daily_update");
    const auto visits = [&](const char* scene) { return std::count(road.begin(), road.end(), scene); };
    EXPECT_EQ(visits("scripts.tale_of_tape"), attend ? 5 : 0);
    EXPECT_EQ(visits("scripts.match_results"), attend ? 5 : 0);
    EXPECT_EQ(visits("scripts.run_match"), 5);
    EXPECT_EQ(visits("scripts.post_fight_tasks"), 5);
    s_->wait(100);
    // One shift, and the daily update turns the Saturday into the Sunday.
    EXPECT_EQ(world().worldEvent[1], before.worldEvent[2]);
    EXPECT_EQ(world().dayText, "Sunday");
    EXPECT_EQ(world().day, before.day + 1);
    EXPECT_TRUE(s_->hasText(dateLineText(world())));
    EXPECT_FALSE(handover().eventCancelled);
    s_->tapAt(640, 481);
    s_->wait(50);
    EXPECT_EQ(s_->scene(), "scripts.game");
    // The calendar: the new fifth event, empty, five weeks after the night.
    ASSERT_TRUE(s_->tap("Event\nCalendar"));
    ASSERT_EQ(s_->scene(), "scripts.show_calendar");
    EXPECT_TRUE(s_->hasText("Saturday 23.5.2015"));
    EXPECT_TRUE(s_->hasText("0/5"));
    EXPECT_TRUE(s_->hasText("- - -\nv\n- - -"));
  }
}

// The game plays itself: every day from the hub, every Saturday's night
// simulated, every offer declined, for eight Saturdays and more.
TEST_F(NightRoad, AutoPlayRunsSaturdayAfterSaturdayWithoutATouch) {
  setUpNight(91, true);
  World& w = world();
  // Back to the Sunday a new game starts on, one of the rookies signed.
  w.day = 12, w.month = 4, w.year = 2015, w.dayText = "Sunday";
  signToPlayer(ranked(97));
  toHub();
  int nights = 0, saturdays = 0, bouts = 0;
  std::string last = s_->scene(), lastDay = w.dayText;
  double since = s_->engine.nowMs(), longest = 0;
  while (bouts < 5 * 8 && s_->engine.nowMs() < 1200 * 1000.0) {
    s_->wait(50);
    if (w.dayText != lastDay) {
      lastDay = w.dayText;
      saturdays += lastDay == "Saturday";
    }
    if (s_->scene() == last) {
      longest = std::max(longest, s_->engine.nowMs() - since);
      continue;
    }
    last = s_->scene(), since = s_->engine.nowMs();
    // The card opens and hands over to the driver at once; the night's first
    // bout waits a second on the driver.
    nights += last == "scripts.run_card" && handover().matchRunning == 1;
    bouts += last == "scripts.post_fight_tasks";
  }
  EXPECT_GE(nights, 8);
  EXPECT_GE(saturdays, 8);
  EXPECT_EQ(bouts, 5 * nights);  // every night whole
  EXPECT_LT(longest, 60000) << "a scene waited a whole minute";
}

}  // namespace
}  // namespace gm::testing
