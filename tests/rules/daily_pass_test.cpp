#include <gtest/gtest.h>

#include <string>

#include "../support/new_game.h"
#include "rules/contracts.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

namespace gm {
namespace {

// One boxer's whole day through the pass, where the order of its steps shows
// in the result: a generated world on a day without birthdays, the boxer
// shaped for the case.
struct OneDay : testing::NewGame {
  OneDay() : NewGame(808) {
    for (Boxer& b : world.boxer)
      if (b.BirthMonth == world.month && b.BirthDay == world.day) b.BirthDay = b.BirthDay % 28 + 1;
    recountBoxersOnContract(world);
  }
  Boxer& ranked(int r) { return world.boxer[world.rankingSlot[r]]; }
  // One of the player's boxers, every trained attribute at 10, no progress,
  // nothing set, rested.
  Boxer& mine(int r) {
    Boxer& b = ranked(r);
    sign(b.LicenseNo);
    b.Age = 25, b.AutoTraining = 0, b.Energy = 100;
    b.TrainCardio = b.TrainSkip = b.TrainSpar = b.TrainSpeedBag = b.TrainHeavyBag = b.TrainWeights = 0;
    for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Toughness, &b.Intelligence, &b.Accuracy, &b.Defence,
                   &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork})
      *a = 10;
    for (double* p : {&b.IncRecovery, &b.IncStrength, &b.IncStamina, &b.IncToughness, &b.IncIntelligence,
                      &b.IncAccuracy, &b.IncDefence, &b.IncAwareness, &b.IncDodging, &b.IncHandSpeed, &b.IncFootwork})
      *p = 0;
    return b;
  }
  void day(Boxer& b, News& news) { dailyBoxerDay(world, rng, b.LicenseNo, news); }
};

// Steps 4 to 6 of one of the player's boxers: the automatic choice before the
// training, the training paid from the energy before the day's recovery, and
// the overall morale from the training morale after today's training.
TEST(DailyBoxerDay, ChoiceTrainingAndRecoveryInTheirOrder) {
  {
    OneDay g;
    Boxer& b = g.mine(30);
    b.Stamina = 1, b.Recovery = 2;
    b.TrainCardio = b.TrainSpar = b.TrainWeights = 1;
    News news;
    g.day(b, news);
    EXPECT_DOUBLE_EQ(b.Energy, 100 - 28.5 + 10) << "training paid before the day's rest";
  }
  {
    OneDay g;
    Boxer& b = g.mine(30);
    b.AutoTraining = 1;
    b.TrainHeavyBag = 1;
    for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Toughness, &b.Intelligence, &b.Accuracy, &b.Defence,
                   &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork})
      *a = 20;
    News news;
    g.day(b, news);
    EXPECT_EQ(b.TrainHeavyBag, 0);
    EXPECT_EQ(b.TrainSpar + b.TrainCardio + b.TrainWeights, 3);
    EXPECT_GT(b.IncAwareness, 0) << "today's chosen Sparring trained today";
  }
  {
    OneDay g;
    Boxer& b = g.mine(30);
    b.TrainCardio = 1;
    b.IncStamina = 99.9;
    b.EmotionRecord = 4, b.EmotionStable = 4, b.EmotionTraining = 5, b.EmotionOverall = 4;
    News news;
    g.day(b, news);
    EXPECT_EQ(b.Stamina, 11);
    EXPECT_EQ(b.EmotionTraining, 6);
    EXPECT_EQ(b.EmotionOverall, 5) << "(4 + 4 + 6) / 3 after the training";
  }
}

// Steps 7 to 9 of a boxer outside the stable draw in their order: first the
// occasional progress, then the new manager's win percentage, best ranking
// and fights; a contract closed in step 9 draws no manager that day.
TEST(DailyBoxerDay, ProgressDrawsBeforeTheManagerAndAClosedContractDrawsNone) {
  const OneDay base;
  enum Kind { freeAgent, ended };
  int signings = 0, progress = 0;
  for (Kind kind : {freeAgent, ended}) {
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
      OneDay g = base;
      Boxer& b = g.ranked(92);
      clearContract(b);
      if (kind == ended) {
        startContract(b, standardContractTerms(20, 92));
        b.ContractExpired = 1, b.ContractExpiring = 1;
      }
      b.PlayerStable = 0, b.MatchBooked = 0, b.NextFightOpponent = noBoxer;
      b.Age = 20, b.Determination = 20;  // one in 111 a day
      b.Recovery = b.Strength = b.Intelligence = b.HandSpeed = 10;
      g.world.boxersOnContract = 80;
      const Boxer before = b;
      g.rng.seed(seed);

      // The draws as the day takes them.
      Random r = g.rng;
      const bool improves = r.range(1, 111) == 44;
      const int group = improves ? r.range(1, 4) : 0;
      bool signs = false;
      if (kind == freeAgent) {
        const int winPercent = r.range(0, 100), highestRank = r.range(1, 100), fights = r.range(1, 100);
        signs = fights > 3 && winPercent > 25 && highestRank < 100;
      }

      News news;
      g.day(b, news);
      SCOPED_TRACE(std::to_string(kind) + " seed " + std::to_string(seed));
      ASSERT_EQ(g.rng.next(), r.next()) << "no draw more, none fewer, none out of turn";
      ASSERT_EQ(b.ContractExpired, signs ? 0 : 1);
      ASSERT_EQ(b.ContractExpiring, 0);
      ASSERT_EQ(b.Recovery, before.Recovery + (group == 1));
      ASSERT_EQ(b.Strength, before.Strength + (group == 2));
      ASSERT_EQ(b.Intelligence, before.Intelligence + (group == 3));
      ASSERT_EQ(b.HandSpeed, before.HandSpeed + (group == 4));
      signings += signs;
      progress += improves;
    }
  }
  EXPECT_GT(signings, 700);
  EXPECT_GT(progress, 10);
}

}  // namespace
}  // namespace gm
