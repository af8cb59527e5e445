/*
 * Reaches the training flags of a boxer by switch number and flips them within a limit on
 * elements. Access goes through fieldOf, which aborts on a number outside the table.
 */
#include "rules/training_switch.h"

#include <cstdio>
#include <cstdlib>

namespace gm {

namespace {
// The order is the switch numbering, so moving an entry changes which flag a number reaches.
constexpr int Boxer::*switchFields[trainingSwitches] = {
    &Boxer::AutoTraining, &Boxer::TrainCardio,   &Boxer::TrainSkip,   &Boxer::TrainSpar,
    &Boxer::TrainSpeedBag, &Boxer::TrainHeavyBag, &Boxer::TrainWeights,
};

int Boxer::*fieldOf(int i) {
  if (i < 1 || i > trainingSwitches) {
    std::fprintf(stderr, "glovemont: training switch %d is not one of 1..%d\n", i, trainingSwitches);
    std::abort();
  }
  return switchFields[i - 1];
}
}  // namespace

int& trainingSwitchField(Boxer& b, int i) { return b.*fieldOf(i); }
int trainingSwitchField(const Boxer& b, int i) { return b.*fieldOf(i); }

int trainingElementsOn(const Boxer& b) {
  int n = 0;
  // Adds up the values, so it is a count only while each flag is 0 or 1.
  for (int i = autoTrainingSwitch + 1; i <= trainingSwitches; ++i) n += trainingSwitchField(b, i);
  return n;
}

int touchTrainingSwitch(Boxer& b, int i) {
  int& field = trainingSwitchField(b, i);
  // AutoTraining simply flips. An element that is on goes off, and one that is off stays off once
  // the limit is reached.
  if (i == autoTrainingSwitch) field = field == 0 ? 1 : 0;
  else field = field == 0 && trainingElementsOn(b) < maxTrainingElements ? 1 : 0;
  return field;
}

}  // namespace gm
