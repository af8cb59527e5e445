#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "rules/calendar.h"
#include "rules/check_world.h"
#include "rules/night.h"
#include "../support/unseen_fight.h"
#include "night_fixture.h"

namespace gm::testing {
namespace {

// Whole nights through the real card driver, fight, result screen and
// bookkeeping, up to the daily update that ends them.
class WholeNight : public NightTest {
 protected:
  struct Card {
    std::vector<int> boxers;  // red and blue of bouts 1 to 5
    std::map<int, int> bouts;  // each boxer's bouts before the night
  };
  Card card() {
    Card c;
    for (int slot = 1; slot <= boutsPerEvent; ++slot)
      for (int l : {world().redFighter[slot], world().blueFighter[slot]}) {
        c.boxers.push_back(l);
        const Boxer& b = world().boxer[l];
        c.bouts[l] = b.Wins + b.Losses + b.Draws;
      }
    return c;
  }

  // Every boxer of the card fought once, is free again, and the world holds together.
  void expectNightDone(const Card& c, const World& before) {
    for (int l : c.boxers) {
      const Boxer& b = world().boxer[l];
      EXPECT_EQ(b.Wins + b.Losses + b.Draws, c.bouts.at(l) + 1) << l;
      EXPECT_EQ(b.MatchBooked, 0) << l;
      EXPECT_EQ(b.NextFightOpponent, noBoxer) << l;
      EXPECT_EQ(b.KOCondition, 100) << l;
    }
    EXPECT_EQ(handover().matchRunning, 6);
    EXPECT_EQ(world().worldEvent[1], before.worldEvent[2]) << "the schedule shifted once";
    // The night leaves the Saturday to the daily update, whose first step is the date's.
    World sunday = world();
    advanceCalendarDay(sunday);
    for (auto& f : checkWorld(sunday, WorldRules::loaded)) ADD_FAILURE() << f;
  }

  // Plays on, answering each screen as the player would, until the daily
  // update; the scenes passed on the way, each once per visit.
  std::vector<std::string> playToDailyUpdate() {
    std::vector<std::string> road;
    for (int t = 0; t < 20000 && s_->scene() != "scripts.daily_update"; ++t) {
      const std::string now = s_->scene();
      if (road.empty() || road.back() != now) road.push_back(now);
      if (now == "scripts.tale_of_tape") s_->tap("Sim\nFight");
      else if (now == "scripts.match_results") s_->tap("Continue");
      else if (now == "scripts.post_fight_tasks") s_->tapAt(640, 481);
      s_->wait(250);
    }
    road.push_back(s_->scene());
    return road;
  }
};

TEST_F(WholeNight, SimulatedNightRunsEveryBoutOnceAndEndsInTheDailyUpdate) {
  setUpNight();
  const World before = world();
  const Card c = card();
  handover().matchRunning = 1, handover().attendEvent = false;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  const std::vector<std::string> road = playToDailyUpdate();
  ASSERT_EQ(road.back(), "scripts.daily_update");
  std::vector<std::string> expected;
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"scripts.run_card", "scripts.run_match", "scripts.post_fight_tasks"});
  expected.insert(expected.end(), {"scripts.run_card", "scripts.daily_update"});
  EXPECT_EQ(road, expected);
  expectNightDone(c, before);
}

TEST_F(WholeNight, AttendedNightShowsEachBoutsResultAndItsNews) {
  setUpNight();
  // The first bout of a game breaks the records set before it: news waits for a tap.
  for (int e = 1; e <= 6; ++e) world().worldRecord[e] = WorldRecord{"Old Timer", 4, 7, 2014, 0, 0, 0, 0};
  const World before = world();
  const Card c = card();
  handover().matchRunning = 1, handover().attendEvent = true;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  const std::vector<std::string> road = playToDailyUpdate();
  ASSERT_EQ(road.back(), "scripts.daily_update");
  std::vector<std::string> expected;
  // The card driver sends an attended bout on at once: it is current only
  // for the second before the daily update.
  for (int i = 0; i < 5; ++i)
    expected.insert(expected.end(),
                    {"scripts.tale_of_tape", "scripts.run_match", "scripts.match_results", "scripts.post_fight_tasks"});
  expected.insert(expected.end(), {"scripts.run_card", "scripts.daily_update"});
  EXPECT_EQ(road, expected);
  expectNightDone(c, before);
  for (int e = 1; e <= 6; ++e) EXPECT_NE(world().worldRecord[e].holder, "Old Timer") << e;
}

TEST_F(WholeNight, AnUnseenNightThroughTheScenesIsTheNightOfTheRules) {
  setUpNight();
  // The rules' night on copies of the world and of the game's generator,
  // each bout fought as the fight scene fights it: a fresh seed, then the
  // unseen bout frame by frame to its end.
  World night = world();
  Random rng = s_->game.random;
  News news;
  std::vector<BoutResult> results;
  const BoutFight unseen = unseenFight(rng, s_->game.clock, night);
  const BoutFight fight = [&](Boxer& red, Boxer& blue, const BoutSnapshot& s) {
    results.push_back(unseen(red, blue, s));
    return results.back();
  };
  const NightRun run = runNight(night, fight, news);
  ASSERT_EQ(run.end, NightStep::CloseNight);
  ASSERT_EQ(run.fought, 5);

  // The same night through the scenes, up to the daily update (stood in for:
  // its day's work is not the night's).
  s_->engine.scenes().add("scripts.daily_update", [] { return std::make_unique<Scene>(); });
  handover().matchRunning = 1, handover().attendEvent = false;
  ASSERT_TRUE(s_->go("scripts.run_card"));
  ASSERT_EQ(playToDailyUpdate().back(), "scripts.daily_update");
  EXPECT_TRUE(world() == night);
  EXPECT_EQ(handover().result, results.back());
  EXPECT_EQ(s_->game.random.next(), rng.next()) << "the same draws, no more and no fewer";
}

}  // namespace
}  // namespace gm::testing
