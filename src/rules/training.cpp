/*
 * Changes boxers' energy, progress and attributes from day to day. For the player's boxers,
 * chooseAutoTraining sets the element flags, and trainBoxer spends energy on them, moves the
 * progress values and turns full ones into attribute points and news. Other boxers skip both and
 * rely on a rare draw in occasionalProgress. The tables hold pointers to Boxer members, so one
 * loop can serve many fields. Flags must be set before trainBoxer reads them, and the allowance
 * depends on the energy left at that moment.
 */
#include "rules/training.h"

#include <cstdio>
#include <string>

#include "rules/boxer_text.h"
#include "rules/morale.h"
#include "engine/numbers.h"

namespace gm {

namespace {

constexpr int maxEnergy = 100;
constexpr double trainingEnergyFloor = 10;
constexpr int maxAttribute = 20;
// Progress this far above or below zero is worth one attribute point.
constexpr double stepProgress = 100;

// The six elements in training order, each with the progress it feeds.
struct Gain {
  double Boxer::*progress;
  double coefficient;
};
// gainCount says how many of the eight places are filled; the rest hold null member pointers and
// must not be followed.
struct Element {
  int Boxer::*flag;
  Gain gains[8];
  int gainCount;
};
// The order decides which elements miss out: when energy runs low, the later ones are skipped.
const Element elements[] = {
    {&Boxer::TrainCardio, {{&Boxer::IncFootwork, 0.71}, {&Boxer::IncRecovery, 1}, {&Boxer::IncStamina, 1}}, 3},
    {&Boxer::TrainSkip, {{&Boxer::IncFootwork, 1}, {&Boxer::IncRecovery, 0.86}, {&Boxer::IncStamina, 0.71}}, 3},
    {&Boxer::TrainSpar,
     {{&Boxer::IncAccuracy, 0.57},
      {&Boxer::IncDodging, 0.71},
      {&Boxer::IncAwareness, 1},
      {&Boxer::IncDefence, 1},
      {&Boxer::IncFootwork, 0.57},
      {&Boxer::IncIntelligence, 0.71},
      {&Boxer::IncToughness, 0.86},
      {&Boxer::IncStamina, 0.86}},
     8},
    {&Boxer::TrainSpeedBag, {{&Boxer::IncAccuracy, 0.71}, {&Boxer::IncHandSpeed, 1}}, 2},
    {&Boxer::TrainHeavyBag, {{&Boxer::IncAccuracy, 0.57}, {&Boxer::IncStamina, 0.57}, {&Boxer::IncStrength, 0.71}}, 3},
    {&Boxer::TrainWeights, {{&Boxer::IncStrength, 1}, {&Boxer::IncToughness, 0.86}}, 2},
};

// The trained attributes in the order their progress turns into points, with
// the words of the gym's report.
struct Trained {
  int Boxer::*attribute;
  double Boxer::*progress;
  const char* quality;  // nullptr: footwork, which has texts of its own
};
// Chin, Determination and Cuts have no row, so training leaves them as they are.
const Trained trained[] = {
    {&Boxer::Recovery, &Boxer::IncRecovery, "recovery ability"},
    {&Boxer::Strength, &Boxer::IncStrength, "strength"},
    {&Boxer::Stamina, &Boxer::IncStamina, "stamina"},
    {&Boxer::Toughness, &Boxer::IncToughness, "toughness"},
    {&Boxer::Intelligence, &Boxer::IncIntelligence, "ring intelligence"},
    {&Boxer::Accuracy, &Boxer::IncAccuracy, "punching accuracy"},
    {&Boxer::Defence, &Boxer::IncDefence, "defensive ability"},
    {&Boxer::Awareness, &Boxer::IncAwareness, "ring awareness"},
    {&Boxer::Dodging, &Boxer::IncDodging, "dodging ability"},
    {&Boxer::HandSpeed, &Boxer::IncHandSpeed, "hand speed"},
    {&Boxer::Footwork, &Boxer::IncFootwork, nullptr},
};

std::string riseNews(const Boxer& b, const char* quality) {
  const std::string start = "The word from the gym is that " + boxerFullName(b) +
                            "'s efforts in training have paid off with ";
  return quality ? start + "an increase in his " + quality + "." : start + "an improvement in his footwork.";
}

std::string fallNews(const Boxer& b, const char* quality) {
  const std::string start = "The word from the gym is that " + boxerFullName(b) +
                            " hasn't been performing well in training, and this has led to ";
  return quality ? start + "a decrease in his " + quality + "." : start + "his footwork becoming worse.";
}

// The groups that improve together outside the stable.
struct ProgressGroup {
  // Shorter groups end in null member pointers, which the loop in occasionalProgress has to skip.
  int Boxer::*attributes[4];
};
const ProgressGroup progressGroups[] = {
    {{&Boxer::Recovery, &Boxer::Stamina}},
    {{&Boxer::Strength, &Boxer::Toughness}},
    {{&Boxer::Intelligence, &Boxer::Defence, &Boxer::Awareness, &Boxer::Dodging}},
    {{&Boxer::HandSpeed, &Boxer::Accuracy, &Boxer::Footwork}},
};

// Less than 20 away from the -100 that costs a point.
bool nearLoss(double progress) { return progress < -80; }

}  // namespace

int maxTrainElements(const Boxer& b) {
  const double e = b.Energy;
  const int rec = b.Recovery, sta = b.Stamina;
  // The tests run from the smallest allowance to the largest, so the strictest one that applies
  // wins. A booked boxer with energy 90 gets none, while an unbooked one is stopped only at 15 or
  // less.
  if ((e <= 15 && b.MatchBooked == 0) || (e <= 90 && b.MatchBooked == 1)) return 0;
  // With energy above 30 and Recovery 2, Stamina 9 allows one element, 13 allows two and 14 allows
  // three.
  if ((e > 15 && e <= 20) || (rec == 1 && sta < 15) || (rec == 2 && sta < 10) || (rec == 3 && sta == 1)) return 1;
  if ((e > 20 && e <= 30) || (rec == 1 && (sta == 15 || sta == 16)) || (rec == 2 && sta >= 10 && sta <= 13) ||
      (rec == 3 && sta >= 2 && sta <= 9) || (rec == 4 && sta < 4))
    return 2;
  return 3;
}

void chooseAutoTraining(Boxer& b) {
  if (b.PlayerStable != 1 || b.AutoTraining != 1) return;
  // Yesterday's choice has to go first: the loop below passes over flags already set and counts
  // only those it sets itself.
  for (const Element& el : elements) b.*el.flag = 0;
  const int allowed = maxTrainElements(b);

  const bool weakCardio = b.Recovery <= 7 || b.Stamina <= 10 || nearLoss(b.IncRecovery) || nearLoss(b.IncStamina);
  const bool weakSpar = b.Dodging <= 4 || b.Awareness <= 4 || b.Intelligence <= 4 || b.Defence <= 4 ||
                        nearLoss(b.IncDodging) || nearLoss(b.IncAwareness) || nearLoss(b.IncIntelligence) ||
                        nearLoss(b.IncDefence);
  const bool weakSpeedBag = b.HandSpeed <= 7 || b.Accuracy <= 7 || nearLoss(b.IncHandSpeed) || nearLoss(b.IncAccuracy);
  const bool weakWeights =
      b.Strength <= 7 || b.Toughness <= 7 || nearLoss(b.IncStrength) || nearLoss(b.IncToughness);
  // Recovery and Stamina have lower limits here than for cardio: a Recovery of 6 calls for cardio
  // alone, one of 4 for skipping as well.
  const bool weakSkip = b.Recovery <= 4 || b.Stamina <= 4 || b.Footwork <= 7 || nearLoss(b.IncRecovery) ||
                        nearLoss(b.IncStamina) || nearLoss(b.IncFootwork);
  const bool weakHeavyBag = b.Strength <= 4 || b.Accuracy <= 4 || nearLoss(b.IncStrength) || nearLoss(b.IncAccuracy);

  const bool roomSpar = b.Dodging < 20 || b.Awareness < 20 || b.Intelligence < 20 || b.Defence < 20;
  const bool roomSpeedBag = b.HandSpeed < 20 || b.Accuracy < 20;
  const bool roomWeights = b.Strength < 20 || b.Toughness < 20;
  const bool roomSkip = b.Recovery < 20 || b.Stamina < 20 || b.Footwork < 20;
  const bool roomCardio = b.Recovery < 20 || b.Stamina < 20;
  const bool roomHeavyBag = b.Strength < 20 || b.Accuracy < 20 || b.Stamina < 20;

  // Earlier rules win the places. The last three have no condition and name three different
  // elements, so even an allowance of 3 is filled whatever the boxer's values.
  const struct {
    int Boxer::*flag;
    bool condition;
  } rules[] = {
      {&Boxer::TrainCardio, weakCardio},     {&Boxer::TrainSpar, weakSpar},         // 1, 2
      {&Boxer::TrainSpeedBag, weakSpeedBag}, {&Boxer::TrainWeights, weakWeights},   // 3, 4
      {&Boxer::TrainSkip, weakSkip},         {&Boxer::TrainHeavyBag, weakHeavyBag}, // 5, 6
      {&Boxer::TrainSpar, roomSpar},         {&Boxer::TrainSpeedBag, roomSpeedBag}, // 7, 8
      {&Boxer::TrainWeights, roomWeights},   {&Boxer::TrainSkip, roomSkip},         // 9, 10
      {&Boxer::TrainCardio, roomCardio},     {&Boxer::TrainHeavyBag, roomHeavyBag}, // 11, 12
      {&Boxer::TrainSpar, true},             {&Boxer::TrainCardio, true},           // 13, 14
      {&Boxer::TrainWeights, true},                                                 // 15
  };
  int trainElements = 0;
  for (const auto& rule : rules) {
    if (trainElements >= allowed) break;
    // An element named by a second rule takes no second place. With allowance 3, Dodging 4, the
    // other attributes at 12 and no progress near a loss, rule 2 sets sparring, rule 7 finds it
    // set, and rules 8 and 9 add the speed bag and weights.
    if (rule.condition && b.*rule.flag == 0) {
      b.*rule.flag = 1;
      ++trainElements;
    }
  }
}

void trainBoxer(Boxer& b, News& news) {
  if (b.PlayerStable != 1) return;
  for (const Element& el : elements) {
    // Energy is read again for each element. With energy 18 and Stamina 4 the first costs 8 and
    // leaves 10, so the next is skipped.
    if (b.*el.flag != 1 || b.Energy <= trainingEnergyFloor) continue;
    // Each point of Determination is worth 5 percent of the coefficient: at 12, a coefficient of
    // 0.71 adds 0.426.
    for (int i = 0; i < el.gainCount; ++i) b.*el.gains[i].progress += el.gains[i].coefficient * (b.Determination * 5) * 0.01;
    b.Energy -= 10 - b.Stamina * 0.5;
  }
  // At age 25 this is 0.278, taken from every trained value whether or not its element ran today.
  const double decline = b.Age * 0.0556 * 0.2;
  for (const Trained& t : trained) b.*t.progress -= decline;

  // Runs after both gains and decline, so the net progress of the day is what counts.
  for (const Trained& t : trained) {
    // These references point into the boxer, so the assignments below change him directly.
    double& progress = b.*t.progress;
    int& attribute = b.*t.attribute;
    if (progress >= stepProgress) {
      // Restarting at zero drops any excess over 100.
      progress = 0;
      // At 20 there is no point and no news, but progress still restarts and training morale still
      // rises.
      if (attribute < maxAttribute) {
        ++attribute;
        news.push_back(riseNews(b, t.quality));
      }
      ++b.EmotionTraining;
      clampMorale(b, &Boxer::EmotionTraining);
    } else if (progress <= -stepProgress) {
      progress = 0;
      // The attribute stays at 1 or above; at 1 the morale loss and the restart happen without
      // news.
      if (attribute > 1) {
        --attribute;
        news.push_back(fallNews(b, t.quality));
      }
      --b.EmotionTraining;
      clampMorale(b, &Boxer::EmotionTraining);
    }
  }
}

void recoverBoxer(Boxer& b) {
  b.EmotionOverall = overallMorale(b);
  b.Energy += b.Recovery * 5;
  // Recovery 12 gives back 60, so a boxer at 55 would reach 115 and is held at 100.
  if (b.Energy > maxEnergy) b.Energy = maxEnergy;
}

// Determination must not be zero. Age 30 with Determination 10 gives 3330 / 10 = 333, so one
// number in 333 is a hit; age makes a rise rarer, determination makes it likelier.
long progressUpperLimit(const Boxer& b) {
  return roundHalfUp(static_cast<double>(roundHalfUp(b.Age * 111.0)) / b.Determination);
}

void occasionalProgress(Boxer& b, Random& rng) {
  if (b.PlayerStable == 1) return;
  // Zero determination would divide by zero in progressUpperLimit, and age zero would give the
  // draw an upper bound of 0.
  if (b.Determination < 1 || b.Age < 1) {
    std::fprintf(stderr, "glovemont: boxer %d has age %d and determination %d; he makes no progress today\n",
                 b.LicenseNo, b.Age, b.Determination);
    return;
  }
  const long upperLimit = progressUpperLimit(b);
  const int checkTrainProgressToday = rng.range(1, static_cast<int>(upperLimit));
  // A miss returns before the group is drawn, so rng is used once on most days and twice on a hit;
  // changing that shifts later draws from the same generator.
  if (checkTrainProgressToday != progressDrawHit) return;
  const int npcTrainingGroup = rng.range(1, 4);
  // Each attribute of the group below 20 gains a full point at once, without touching its progress
  // value.
  for (int Boxer::*attribute : progressGroups[npcTrainingGroup - 1].attributes)
    if (attribute && b.*attribute < maxAttribute) ++(b.*attribute);
}

}  // namespace gm
