#include <gtest/gtest.h>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/bookkeeping.h"
#include "rules/booking.h"
#include "rules/bout_history.h"
#include "rules/calendar.h"
#include "rules/check_world.h"
#include "rules/monday_booking.h"
#include "rules/night.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

namespace gm {
namespace {

// Seeded outcomes in place of fights: the winner, the way, then both
// boxers' Energy, drawn from the game's generator.
BoutFight seededResult(Random& rng) {
  return [&rng](Boxer& red, Boxer& blue, const BoutSnapshot&) {
    const char* types[] = {"KO", "TKO", "Cut", "Pts"};
    BoutResult r;
    r.matchWinner = rng.range(0, 2);
    r.winType = r.matchWinner == 0 ? "Pts" : types[rng.range(0, 3)];
    red.Energy = rng.range(5, 90);
    blue.Energy = rng.range(5, 90);
    return r;
  };
}

// Tonight's five bouts with seeded outcomes, as the game's night runs them.
void fightNight(testing::NewGame& g, News& news) { runNight(g.world, seededResult(g.rng), news); }

// The day's work in its fixed order, as the hub and the daily update run it:
// a Saturday's night or the cancellation of its incomplete card, the date
// step, the recount, on Mondays the booking (every offer to the player
// declined, as auto-play does) and the pass.
void dayOfWork(testing::NewGame& g, News& news) {
  World& w = g.world;
  if (w.dayText == "Saturday") {
    if (isCardFull(w, 1, CardTest::Corners)) {
      fightNight(g, news);
    } else {
      cancelEvent(w, news);
    }
  }
  advanceCalendarDay(w);
  recountBoxersOnContract(w);
  if (w.dayText == "Monday") {
    MondayBooking m;
    bookMondayEvent(w, g.rng, m, news);
    while (m.offerOpen) closeFightOffer(w, g.rng, m, news, false);
  }
  dailyBoxerPass(w, g.rng, news);
}

void expectInRange(const World& w, int day) {
  SCOPED_TRACE(day);
  for (int r = 1; r <= totalBoxers; ++r) ASSERT_EQ(w.boxer[w.rankingSlot[r]].Ranking, r);
  for (const Boxer& b : w.boxer) {
    SCOPED_TRACE(b.LicenseNo);
    for (int m : {b.EmotionRecord, b.EmotionStable, b.EmotionTraining, b.EmotionOverall}) {
      ASSERT_GE(m, 0);
      ASSERT_LE(m, 6);
    }
    ASSERT_GT(b.Energy, 0);
    ASSERT_LE(b.Energy, 100);
    for (int a : {b.Recovery, b.Strength, b.Stamina, b.Chin, b.Toughness, b.Intelligence, b.Accuracy, b.Defence,
                  b.Determination, b.Awareness, b.Dodging, b.HandSpeed, b.Footwork, b.Cuts}) {
      ASSERT_GE(a, 1);
      ASSERT_LE(a, 20);
    }
    for (double p : {b.IncRecovery, b.IncStrength, b.IncStamina, b.IncToughness, b.IncIntelligence, b.IncAccuracy,
                     b.IncDefence, b.IncAwareness, b.IncDodging, b.IncHandSpeed, b.IncFootwork}) {
      ASSERT_GT(p, -100);
      ASSERT_LT(p, 100);
    }
    ASSERT_GE(b.FightsBooked, 0);
    ASSERT_TRUE(b.Age >= 18 && b.Age <= 60) << b.Age;
    const int trained = b.TrainCardio + b.TrainSkip + b.TrainSpar + b.TrainSpeedBag + b.TrainHeavyBag + b.TrainWeights;
    if (b.PlayerStable == 1 && b.AutoTraining == 1) {
      ASSERT_LE(trained, 3);
    }
  }
  ASSERT_LE(w.boxersOnContract, 85);
  for (int b = 1; b <= totalBoutSlots; ++b) {
    ASSERT_TRUE(w.redFighter[b] == noBoxer || isBoxer(w.redFighter[b]));
    ASSERT_TRUE(w.blueFighter[b] == noBoxer || isBoxer(w.blueFighter[b]));
  }
}

TEST(DaysOfWork, FourHundredDaysWithTheirNightsKeepEveryRuleAndSaveAsThemselves) {
  testing::NewGame g(20150412);
  ASSERT_EQ(g.firstCard(), 5);
  g.sign(g.world.rankingSlot[97]);
  g.sign(g.world.rankingSlot[99]);
  int signings = 0, birthdays = 0, gym = 0, closes = 0, nights = 0;
  for (int day = 1; day <= 400; ++day) {
    News news;
    const int counted = g.world.boxersOnContract;
    nights += g.world.dayText == "Saturday" && isCardFull(g.world, 1, CardTest::Corners);
    dayOfWork(g, news);
    for (const std::string& item : news) {
      signings += item.find("signed a contract with a new manager") != std::string::npos;
      birthdays += item.find("celebrates his birthday") != std::string::npos;
      gym += item.find("The word from the gym") != std::string::npos;
      closes += item.find("has taken part in his final contracted fight") != std::string::npos;
    }
    const int running = g.world.boxersOnContract;
    recountBoxersOnContract(g.world);
    ASSERT_EQ(running, g.world.boxersOnContract) << day << " from " << counted;
    expectInRange(g.world, day);
    const auto broken = checkWorld(g.world);
    ASSERT_TRUE(broken.empty()) << day << ": " << broken.front();
  }
  EXPECT_EQ(g.world.year, 2016);
  EXPECT_EQ(g.world.month, 5);
  EXPECT_EQ(g.world.day, 16) << "400 days after 12.4.2015, through 29.2.2016";
  EXPECT_EQ(g.world.dayText, "Monday");
  EXPECT_GT(birthdays, 90);
  EXPECT_GT(gym, 0) << "the stable's boxers trained";
  EXPECT_GT(signings, 0);
  EXPECT_GT(closes, 0);
  EXPECT_GT(nights, 40);

  std::string why;
  const auto loaded = worldFromSaveTable(saveTable(g.world), &why);
  ASSERT_TRUE(loaded.has_value()) << why;
  EXPECT_EQ(*loaded, g.world);
}

}  // namespace
}  // namespace gm
