/*
 * Checks the seven training switches of a boxer, where touching a switch toggles it and returns
 * its new state. Switch 1 is automatic training and toggles freely; the other six are elements, of
 * which at most three can be on, so a touch that would add a fourth changes nothing and returns 0.
 */
#include <gtest/gtest.h>

#include "rules/training_switch.h"

namespace gm {
namespace {

// The values are the switch numbers themselves. The elements must stay consecutive from Cardio to
// Weights, because the loops below run over that range.
enum { Auto = 1, Cardio, Skip, Spar, SpeedBag, HeavyBag, Weights };

Boxer withElements(std::initializer_list<int> on, int autoTraining = 0) {
  Boxer b;
  // Writes the fields directly, since touching a switch would depend on its earlier state and on
  // the limit of three.
  for (int i = Cardio; i <= Weights; ++i) trainingSwitchField(b, i) = 0;
  for (int i : on) trainingSwitchField(b, i) = 1;
  b.AutoTraining = autoTraining;
  return b;
}

TEST(TrainingSwitch, SwitchesMapToTheirFields) {
  Boxer b = withElements({});
  int Boxer::*fields[] = {&Boxer::AutoTraining, &Boxer::TrainCardio,   &Boxer::TrainSkip,   &Boxer::TrainSpar,
                          &Boxer::TrainSpeedBag, &Boxer::TrainHeavyBag, &Boxer::TrainWeights};
  for (int i = 1; i <= trainingSwitches; ++i) {
    EXPECT_EQ(touchTrainingSwitch(b, i), 1) << i;
    EXPECT_EQ(b.*fields[i - 1], 1) << i;
    touchTrainingSwitch(b, i);
    EXPECT_EQ(b.*fields[i - 1], 0) << i;
  }
}

TEST(TrainingSwitch, AFourthElementStaysOff) {
  Boxer b = withElements({Cardio, Spar, Weights});
  EXPECT_EQ(touchTrainingSwitch(b, Skip), 0);
  EXPECT_EQ(trainingElementsOn(b), 3);
  EXPECT_EQ(touchTrainingSwitch(b, Spar), 0);
  EXPECT_EQ(touchTrainingSwitch(b, Skip), 1);
  EXPECT_EQ(b.TrainSkip, 1);
  EXPECT_EQ(b.TrainSpar, 0);
  EXPECT_EQ(trainingElementsOn(b), 3);
}

TEST(TrainingSwitch, AutomaticTrainingTogglesWhateverIsOnAndIsNoElement) {
  for (auto on : {std::initializer_list<int>{}, {Cardio}, {Cardio, Skip}, {Cardio, Skip, HeavyBag}}) {
    Boxer b = withElements(on);
    const Boxer before = b;
    EXPECT_EQ(touchTrainingSwitch(b, Auto), 1);
    EXPECT_EQ(touchTrainingSwitch(b, Auto), 0);
    EXPECT_EQ(b, before);
  }
  Boxer b = withElements({Cardio, Skip}, 1);
  EXPECT_EQ(touchTrainingSwitch(b, SpeedBag), 1);
  EXPECT_EQ(b.AutoTraining, 1);
  EXPECT_EQ(trainingElementsOn(b), 3);
}

TEST(TrainingSwitch, TwoTouchesLeaveAnElementAsItWas) {
  // With two elements on, both directions are covered: Cardio and Skip go off and on again, while
  // the others come on as the third and go off.
  for (int i = Cardio; i <= Weights; ++i) {
    Boxer b = withElements({Cardio, Skip});
    const Boxer before = b;
    touchTrainingSwitch(b, i);
    touchTrainingSwitch(b, i);
    EXPECT_EQ(b, before) << i;
  }
}

TEST(TrainingSwitch, ASwitchOutsideTheSevenStops) {
  Boxer b;
  EXPECT_DEATH(touchTrainingSwitch(b, 0), "training switch 0 is not one of 1..7");
  EXPECT_DEATH(touchTrainingSwitch(b, 8), "training switch 8 is not one of 1..7");
}

}  // namespace
}  // namespace gm
