/*
 * Checks a boxer's day of training and the progress of boxers outside the player's stable. For the
 * player's boxers, chooseAutoTraining sets the element switches, trainBoxer pays for them in
 * energy and moves the progress fields, and recoverBoxer then gives energy back. Progress builds
 * up from day to day until it reaches a limit, where it turns into an attribute point, a step of
 * training morale and usually a line of news. Boxers outside the stable skip all of that and
 * improve by a random draw in occasionalProgress. Most tests start from stableBoxer and change
 * only the fields they are about.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/daily_pass.h"
#include "rules/training.h"

namespace gm {
namespace {

// One of the player's boxers, every attribute at 10, no progress, no
// elements, rested, training by hand.
Boxer stableBoxer() {
  Boxer b;
  b.FirstName = "Reggie", b.Surname = "Holt";
  b.PlayerStable = 1;
  // Only these two switches are cleared here. The tests rely on a new Boxer having the other
  // elements off and his energy at 100.
  b.AutoTraining = 0;
  b.TrainCardio = 0;
  b.Age = 25;
  for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Chin, &b.Toughness, &b.Intelligence, &b.Accuracy,
                 &b.Defence, &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork, &b.Cuts})
    *a = 10;
  return b;
}

// Progress lost per day at a given age: 0.278 at 25 and 0.3336 at 30. The factors are written out
// here apart from the rule under test, so a change to the rule needs the same change here.
double decline(int age) { return age * 0.0556 * 0.2; }

TEST(DailyTraining, EnergyIsPaidBeforeTheDaysRecovery) {
  Boxer b = stableBoxer();
  b.Stamina = 1, b.Recovery = 2;
  b.TrainCardio = b.TrainSpar = b.TrainWeights = 1;
  News news;
  trainBoxer(b, news);
  recoverBoxer(b);
  // Three elements at Stamina 1 cost 9.5 each, and Recovery 2 gives back 10, which leaves 81.5.
  // The other order would end at 71.5, because recovery at full energy is lost to the cap of 100.
  EXPECT_DOUBLE_EQ(b.Energy, 100 - 28.5 + 10);
}

// The energy is checked before each element, not once for the day. From 12 energy, Cardio costs
// 9.5 and leaves 2.5, so Skipping and Weights no longer train.
TEST(DailyTraining, EachElementNeedsEnergyAboveTen) {
  {
    Boxer b = stableBoxer();
    b.Energy = 12, b.Stamina = 1;
    b.TrainCardio = b.TrainSkip = b.TrainWeights = 1;
    News news;
    trainBoxer(b, news);
    EXPECT_DOUBLE_EQ(b.Energy, 2.5) << "only Cardio, the first in the order";
    EXPECT_NEAR(b.IncStrength, -decline(25), 1e-12) << "Weights did not train";
    // A gain is the element's rate for the attribute times Determination * 5 * 0.01. Here that is
    // 1 * 10 * 5 * 0.01 = 0.5, less the decline.
    EXPECT_NEAR(b.IncRecovery, 1 * 10 * 5 * 0.01 - decline(25), 1e-12);
  }
  {
    Boxer b = stableBoxer();
    // Exactly 10 is not enough. The decline is still taken on a day without training.
    b.Energy = 10;
    b.TrainCardio = 1;
    News news;
    trainBoxer(b, news);
    EXPECT_DOUBLE_EQ(b.Energy, 10);
    EXPECT_NEAR(b.IncRecovery, -decline(25), 1e-12);
  }
  {
    Boxer b = stableBoxer();
    b.Energy = 10.5, b.Stamina = 20;
    b.TrainCardio = b.TrainSpar = b.TrainHeavyBag = 1;
    News news;
    trainBoxer(b, news);
    EXPECT_DOUBLE_EQ(b.Energy, 10.5) << "Stamina 20 trains at no cost";
    EXPECT_GT(b.IncStrength, 0) << "Heavy Bag trained too";
  }
}

TEST(DailyTraining, GainsOfEveryElementAddUpAndEveryFieldDeclinesByAge) {
  Boxer b = stableBoxer();
  // Determination 20 makes the gain factor 20 * 5 * 0.01 = 1, so the expected values are the bare
  // element rates. Stamina 20 makes training free, so energy cannot stop an element.
  b.Determination = 20, b.Stamina = 20, b.Age = 30;
  b.TrainCardio = b.TrainSkip = b.TrainSpar = 1;
  News news;
  trainBoxer(b, news);
  const double d = decline(30);
  EXPECT_NEAR(b.IncRecovery, 1 + 0.86 - d, 1e-12);
  EXPECT_NEAR(b.IncStamina, 1 + 0.71 + 0.86 - d, 1e-12);
  EXPECT_NEAR(b.IncFootwork, 0.71 + 1 + 0.57 - d, 1e-12);
  EXPECT_NEAR(b.IncAccuracy, 0.57 - d, 1e-12);
  EXPECT_NEAR(b.IncDodging, 0.71 - d, 1e-12);
  EXPECT_NEAR(b.IncAwareness, 1 - d, 1e-12);
  EXPECT_NEAR(b.IncDefence, 1 - d, 1e-12);
  EXPECT_NEAR(b.IncIntelligence, 0.71 - d, 1e-12);
  EXPECT_NEAR(b.IncToughness, 0.86 - d, 1e-12);
  EXPECT_NEAR(b.IncStrength, -d, 1e-12);
  EXPECT_NEAR(b.IncHandSpeed, -d, 1e-12);

  // Starts again from a fresh boxer, so no progress carries over, and covers the other three
  // elements. The news is kept from the first half, so the last check holds for both days.
  b = stableBoxer();
  b.Determination = 20, b.Stamina = 20, b.Age = 30;
  b.TrainSpeedBag = b.TrainHeavyBag = b.TrainWeights = 1;
  trainBoxer(b, news);
  EXPECT_NEAR(b.IncHandSpeed, 1 - d, 1e-12);
  EXPECT_NEAR(b.IncAccuracy, 0.71 + 0.57 - d, 1e-12);
  EXPECT_NEAR(b.IncStrength, 0.71 + 1 - d, 1e-12);
  EXPECT_NEAR(b.IncToughness, 0.86 - d, 1e-12);
  EXPECT_NEAR(b.IncStamina, 0.57 - d, 1e-12);
  EXPECT_TRUE(news.empty());
}

// Only a PlayerStable of 1 counts as the player's; any other value, such as 333, does not. Both
// functions must check this themselves, and the comparison of the whole boxer shows that he is
// spared the decline as well.
TEST(DailyTraining, OnlyThePlayersBoxersTrain) {
  for (int stable : {0, 333}) {
    Boxer b = stableBoxer();
    b.PlayerStable = stable;
    b.AutoTraining = 1;
    b.TrainCardio = b.TrainSpar = 1;
    b.Energy = 60;
    const Boxer before = b;
    News news;
    chooseAutoTraining(b);
    trainBoxer(b, news);
    EXPECT_EQ(b, before) << stable;
  }
}

// Ties an attribute to its progress field and its two news lines through pointers to members, so
// that one loop can test them all.
struct Quality {
  int Boxer::*attribute;
  double Boxer::*progress;
  std::string rise, fall;
};

// The name must match the one set in stableBoxer, or no expected news line would fit.
const std::string gym = "The word from the gym is that Reggie Holt";

std::vector<Quality> qualities() {
  // Builds both sentences for the qualities that share the same wording. Footwork is worded
  // differently and is therefore spelled out in the list.
  auto q = [](int Boxer::*a, double Boxer::*p, const std::string& quality) {
    return Quality{a, p, gym + "'s efforts in training have paid off with an increase in his " + quality + ".",
                   gym + " hasn't been performing well in training, and this has led to a decrease in his " +
                       quality + "."};
  };
  return {
      q(&Boxer::Recovery, &Boxer::IncRecovery, "recovery ability"),
      q(&Boxer::Strength, &Boxer::IncStrength, "strength"),
      q(&Boxer::Stamina, &Boxer::IncStamina, "stamina"),
      q(&Boxer::Toughness, &Boxer::IncToughness, "toughness"),
      q(&Boxer::Intelligence, &Boxer::IncIntelligence, "ring intelligence"),
      q(&Boxer::Accuracy, &Boxer::IncAccuracy, "punching accuracy"),
      q(&Boxer::Defence, &Boxer::IncDefence, "defensive ability"),
      q(&Boxer::Awareness, &Boxer::IncAwareness, "ring awareness"),
      q(&Boxer::Dodging, &Boxer::IncDodging, "dodging ability"),
      q(&Boxer::HandSpeed, &Boxer::IncHandSpeed, "hand speed"),
      {&Boxer::Footwork, &Boxer::IncFootwork,
       gym + "'s efforts in training have paid off with an improvement in his footwork.",
       gym + " hasn't been performing well in training, and this has led to his footwork becoming worse."},
  };
}

// At the ends of the scale, 20 and 1, no point is moved and nothing is reported, yet the progress
// still restarts and EmotionTraining still takes its step. EmotionTraining itself is held between
// 0 and 6.
TEST(DailyTraining, ProgressAtItsLimitTurnsIntoAPointAndRestarts) {
  for (const Quality& q : qualities()) {
    SCOPED_TRACE(q.rise);
    struct Case {
      int attribute;
      double progress;
      int training;
      int attributeAfter, trainingAfter;
      bool reported;
    } cases[] = {
        {10, 101, 3, 11, 4, true},  {20, 101, 3, 20, 4, false}, {10, 101, 6, 11, 6, true},
        {10, -99.9, 3, 9, 2, true}, {1, -99.9, 3, 1, 2, false}, {10, -99.9, 0, 9, 0, true},
        {10, 99, 3, 10, 3, false},
    };
    for (const Case& c : cases) {
      // No element is on, so the day brings only the decline of 0.278: 101 becomes 100.722 and
      // gives a point, -99.9 becomes -100.178 and loses one, and 99 becomes 98.722 and does
      // neither.
      Boxer b = stableBoxer();
      b.*q.attribute = c.attribute;
      b.*q.progress = c.progress;
      b.EmotionTraining = c.training;
      News news;
      trainBoxer(b, news);
      EXPECT_EQ(b.*q.attribute, c.attributeAfter) << c.attribute << " " << c.progress;
      EXPECT_EQ(b.EmotionTraining, c.trainingAfter) << c.attribute << " " << c.progress;
      // Separates the cases that reach a limit from the one starting at 99, whose progress must be
      // kept.
      if (c.progress > 99.5 || c.progress < -99.5) {
        EXPECT_EQ(b.*q.progress, 0) << "restarts";
      }
      if (c.reported) {
        EXPECT_EQ(news, News{c.progress > 0 ? q.rise : q.fall});
      } else {
        EXPECT_TRUE(news.empty());
      }
    }
  }
}

TEST(DailyTraining, ProgressThatTheSameDaysDeclineTakesBelowTheLimitBringsNoPoint) {
  Boxer b = stableBoxer();
  b.Determination = 1, b.Age = 30;
  b.TrainWeights = 1;
  b.IncStrength = 99.9;  // + 0.05, - 0.3336
  News news;
  trainBoxer(b, news);
  EXPECT_EQ(b.Strength, 10);
  // The day ends at 99.6164, which is carried over to the next day and not reset.
  EXPECT_NEAR(b.IncStrength, 99.9 + 0.05 - decline(30), 1e-9);
}

TEST(DailyTraining, UntrainedProgressDeclinesUntilAPointIsLost) {
  Boxer b = stableBoxer();
  b.Age = 18;
  int days = 0;
  News news;
  // The bound on the days ends the loop if the point is never lost. At 0.20016 a day, 499 days
  // come to 99.88 and 500 to 100.08, so the loss falls on day 500.
  while (b.Stamina == 10 && days < 1000) {
    trainBoxer(b, news);
    ++days;
  }
  EXPECT_EQ(days, 500) << "0.20016 a day at 18";
  EXPECT_EQ(b.Stamina, 9);
  EXPECT_EQ(news.size(), 11u) << "every trained attribute fell the same day";
  EXPECT_EQ(b.EmotionTraining, 0) << "one step down for each, held at 0";
}

// The smallest allowance applies. Energy gives none up to 15, one up to 20, two up to 30 and three
// above that; a booked boxer gets none up to 90. The lower the recovery, the more stamina is
// needed for three elements: 17 at Recovery 1, but 4 at Recovery 4. In the last case energy 25
// would allow two, but Recovery 1 with Stamina 1 allows one.
TEST(AutoTraining, TheAllowanceByEnergyBookingAndRecoveryForStamina) {
  struct Case {
    double energy;
    int booked, recovery, stamina, allowed;
  } cases[] = {
      {15, 0, 10, 10, 0},  {15.5, 0, 10, 10, 1}, {20, 0, 10, 10, 1},  {20.5, 0, 10, 10, 2}, {30, 0, 10, 10, 2},
      {30.5, 0, 10, 10, 3}, {90, 1, 10, 10, 0},  {91, 1, 10, 10, 3},  {100, 0, 1, 14, 1},   {100, 0, 1, 15, 2},
      {100, 0, 1, 16, 2},  {100, 0, 1, 17, 3},   {100, 0, 2, 9, 1},   {100, 0, 2, 10, 2},   {100, 0, 2, 13, 2},
      {100, 0, 2, 14, 3},  {100, 0, 3, 1, 1},    {100, 0, 3, 2, 2},   {100, 0, 3, 9, 2},    {100, 0, 3, 10, 3},
      {100, 0, 4, 3, 2},   {100, 0, 4, 4, 3},    {25, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Boxer b = stableBoxer();
    b.Energy = c.energy, b.MatchBooked = c.booked, b.Recovery = c.recovery, b.Stamina = c.stamina;
    EXPECT_EQ(maxTrainElements(b), c.allowed) << c.energy << " " << c.booked << " " << c.recovery << " " << c.stamina;
  }
}

// Holds the six element switches as one value, so that a whole choice is compared, including the
// elements that must be off.
struct Flags {
  int cardio, skip, spar, speedBag, heavyBag, weights;
  bool operator==(const Flags&) const = default;
};
Flags flagsOf(const Boxer& b) {
  return {b.TrainCardio, b.TrainSkip, b.TrainSpar, b.TrainSpeedBag, b.TrainHeavyBag, b.TrainWeights};
}

// The rules are tried in the order of their numbers until the allowance is used up. With
// everything at 10, Cardio, Sparring and Speed Bag take all three places and Weights (9) is not
// reached; with Stamina at 11, Cardio's rule does not apply and Weights gets in.
TEST(AutoTraining, WeaknessesFirstThenRoomToGrowThenTheFillUp) {
  auto chosen = [](auto shape) {
    Boxer b = stableBoxer();
    b.AutoTraining = 1;
    b.TrainHeavyBag = 1;  // switched off first
    shape(b);
    chooseAutoTraining(b);
    return flagsOf(b);
  };
  // At 20 there is neither a weakness nor room to grow, so a test can lower single values and see
  // just the rules they set off.
  auto allTwenty = [](Boxer& b) {
    for (int* a : {&b.Recovery, &b.Strength, &b.Stamina, &b.Toughness, &b.Intelligence, &b.Accuracy, &b.Defence,
                   &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork})
      *a = 20;
  };
  // Rules 13 to 15 fill up.
  EXPECT_EQ(chosen(allTwenty), (Flags{1, 0, 1, 0, 0, 1}));
  // Weaknesses: Speed Bag (3), Weights (4), Heavy Bag (6).
  EXPECT_EQ(chosen([&](Boxer& b) { allTwenty(b), b.HandSpeed = 6, b.Strength = 3; }), (Flags{0, 0, 0, 1, 1, 1}));
  // Progress close to a loss counts as a weakness: Skipping (5) for footwork, then room for Sparring (7).
  EXPECT_EQ(chosen([&](Boxer& b) { allTwenty(b), b.IncFootwork = -80.5, b.Defence = 19; }),
            (Flags{1, 1, 1, 0, 0, 0}));
  // Everything at 10: Cardio for the stamina (1), then room for Sparring (7) and Speed Bag (8).
  EXPECT_EQ(chosen([](Boxer&) {}), (Flags{1, 0, 1, 1, 0, 0}));
  // Room to grow only: Sparring (7), Speed Bag (8), Weights (9).
  EXPECT_EQ(chosen([](Boxer& b) { b.Stamina = 11; }), (Flags{0, 0, 1, 1, 0, 1}));
  // A low recovery for the stamina: one element, Cardio (1).
  EXPECT_EQ(chosen([](Boxer& b) { b.Recovery = 1; }), (Flags{1, 0, 0, 0, 0, 0}));
  // Spent: nothing at all.
  EXPECT_EQ(chosen([](Boxer& b) { b.Energy = 15; }), (Flags{0, 0, 0, 0, 0, 0}));
  // Booked: only when fresh.
  EXPECT_EQ(chosen([](Boxer& b) { b.MatchBooked = 1, b.Energy = 90; }), (Flags{0, 0, 0, 0, 0, 0}));
  // Above 90 the booking no longer limits him, and the choice is the same as for an unbooked boxer
  // with everything at 10.
  EXPECT_EQ(chosen([](Boxer& b) { b.MatchBooked = 1, b.Energy = 91; }), (Flags{1, 0, 1, 1, 0, 0}));
}

TEST(AutoTraining, ElementsSetByHandStayWhenAutomaticTrainingIsOff) {
  Boxer b = stableBoxer();
  b.TrainSkip = b.TrainHeavyBag = 1;
  chooseAutoTraining(b);
  EXPECT_EQ(flagsOf(b), (Flags{0, 1, 0, 0, 1, 0}));
  // Once automatic training is on, the choice replaces the elements set by hand and does not add
  // to them.
  b.AutoTraining = 1;
  chooseAutoTraining(b);
  EXPECT_EQ(flagsOf(b), (Flags{1, 0, 1, 1, 0, 0}));
}

// Each point of Recovery gives 5 energy: 40 + 10 * 5 = 90, while 97 + 5 is cut to 100.
TEST(Recovery, EnergyByRecoveryCappedAtOneHundredAndOverallMoraleDerived) {
  const struct {
    double energy;
    int recovery;
    double after;
  } cases[] = {{0, 20, 100}, {3.5, 1, 8.5}, {97, 1, 100}, {40, 10, 90}};
  for (const auto& c : cases) {
    Boxer b;
    b.Energy = c.energy, b.Recovery = c.recovery;
    // The overall value starts at 6, which does not fit the other three, so the 2 afterwards can
    // only come from working it out again.
    b.EmotionRecord = 1, b.EmotionStable = 2, b.EmotionTraining = 4, b.EmotionOverall = 6;
    recoverBoxer(b);
    EXPECT_DOUBLE_EQ(b.Energy, c.after);
    EXPECT_EQ(b.EmotionOverall, 2) << "7 / 3 rounded";
  }
}

// The expected bounds equal 111 * age / determination, rounded: 111 * 18 / 20 = 99.9 gives 100,
// and 111 * 25 / 7 = 396.4 gives 396. A higher bound makes an improvement rarer, so older and less
// determined boxers improve less often.
TEST(OccasionalProgress, TheBoundOfTheDailyDraw) {
  const struct {
    int age, determination;
    long limit;
  } cases[] = {{20, 20, 111}, {36, 3, 1332}, {18, 20, 100}, {25, 7, 396}, {30, 1, 3330}};
  for (const auto& c : cases) {
    Boxer b;
    b.Age = c.age, b.Determination = c.determination;
    EXPECT_EQ(progressUpperLimit(b), c.limit) << c.age << " " << c.determination;
  }
}

// Over many days, one in 111 on average, each time one whole group by one
// point (below 20), never the progress fields.
TEST(OccasionalProgress, NowAndThenOneGroupImproves) {
  // The fixed seed makes the run repeatable, so the checks on the counts below do not vary from
  // run to run.
  Random rng(99);
  Boxer start = stableBoxer();
  // Age 20 with Determination 20 gives the bound of 111 that the number of days is built on.
  start.PlayerStable = 0, start.Age = 20, start.Determination = 20, start.Stamina = 20;
  const int days = 111 * 400;
  int improved = 0;
  int groups[5] = {};
  for (int d = 0; d < days; ++d) {
    Boxer b = start;
    occasionalProgress(b, rng);
    if (b == start) continue;
    ++improved;
    const int changed[] = {b.Recovery - start.Recovery, b.Strength - start.Strength, b.Toughness - start.Toughness,
                           b.Intelligence - start.Intelligence, b.Defence - start.Defence,
                           b.Awareness - start.Awareness, b.Dodging - start.Dodging, b.HandSpeed - start.HandSpeed,
                           b.Accuracy - start.Accuracy, b.Footwork - start.Footwork};
    // The weights make a complete group add up to 1, 4 or 12, while a part of a group gives
    // another sum; strength without toughness would give 2.
    const int pattern = changed[0] * 1 + changed[1] * 2 + changed[2] * 2 + changed[3] * 3 + changed[4] * 3 +
                        changed[5] * 3 + changed[6] * 3 + changed[7] * 4 + changed[8] * 4 + changed[9] * 4;
    ASSERT_EQ(b.Stamina, 20) << "stays at 20";
    ASSERT_EQ(b.IncStamina, 0);
    ASSERT_TRUE(pattern == 1 || pattern == 4 || pattern == 12) << pattern;
    // Two groups add up to 12, four attributes at 3 and three at 4, so the change in intelligence
    // tells them apart. Index 0 stays unused.
    ++groups[pattern == 1 ? 1 : pattern == 4 ? 2 : (changed[3] ? 3 : 4)];
  }
  // About 400 improvements are expected with a standard deviation near 20, so 80 allows four
  // deviations. An even split would put about 100 in each group.
  EXPECT_NEAR(improved, 400, 80);
  for (int g = 1; g <= 4; ++g) EXPECT_GT(groups[g], 50) << g;

  Boxer mine = start;
  mine.PlayerStable = 1;
  const Boxer mineBefore = mine;
  // At one in 111, about 18 improvements would show up in 2000 days if the player's boxers were
  // not left out.
  for (int d = 0; d < 2000; ++d) occasionalProgress(mine, rng);
  EXPECT_EQ(mine, mineBefore) << "the player's boxers only train";
}

}  // namespace
}  // namespace gm
