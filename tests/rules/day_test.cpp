#include <gtest/gtest.h>

#include "../support/new_game.h"
#include "model/save_table.h"
#include "rules/calendar.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

namespace gm {
namespace {

// The day's work in its fixed order, as the daily update runs it on a day
// without a Monday booking. Until the fight nights run, every Saturday's card
// is cancelled.
void dayOfWork(testing::NewGame& g, News& news) {
  if (g.world.dayText == "Saturday") {
    g.handover.eventCancelled = true;
    cancelEvent(g.world, g.handover, news);
  }
  advanceCalendarDay(g.world);
  recountBoxersOnContract(g.world);
  dailyBoxerPass(g.world, g.rng, news);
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

TEST(DaysOfWork, FourHundredDaysFromANewGameKeepEveryFieldInRangeAndSaveAsThemselves) {
  testing::NewGame g(20150412);
  ASSERT_EQ(g.firstCard(), 5);
  g.sign(g.world.rankingSlot[97]);
  g.sign(g.world.rankingSlot[99]);
  int retirements = 0, signings = 0, birthdays = 0, gym = 0;
  for (int day = 1; day <= 400; ++day) {
    News news;
    const int counted = g.world.boxersOnContract;
    dayOfWork(g, news);
    for (const std::string& item : news) {
      retirements += item.find("immediate retirement") != std::string::npos;
      signings += item.find("signed a contract with a new manager") != std::string::npos;
      birthdays += item.find("celebrates his birthday") != std::string::npos;
      gym += item.find("The word from the gym") != std::string::npos;
    }
    const int running = g.world.boxersOnContract;
    recountBoxersOnContract(g.world);
    ASSERT_EQ(running, g.world.boxersOnContract) << day << " from " << counted;
    expectInRange(g.world, day);
  }
  EXPECT_EQ(g.world.year, 2016);
  EXPECT_EQ(g.world.month, 5);
  EXPECT_EQ(g.world.day, 16) << "400 days after 12.4.2015, through 29.2.2016";
  EXPECT_EQ(g.world.dayText, "Monday");
  EXPECT_GT(birthdays, 90);
  EXPECT_GT(gym, 0) << "the stable's boxers trained";
  // Without fight nights no contract ends, so the computer managers stay at
  // their limit and nobody under contract retires.
  EXPECT_EQ(signings, 0);
  EXPECT_EQ(retirements, 0);

  std::string why;
  const auto loaded = worldFromSaveTable(saveTable(g.world), &why);
  ASSERT_TRUE(loaded.has_value()) << why;
  EXPECT_EQ(*loaded, g.world);
}

}  // namespace
}  // namespace gm
