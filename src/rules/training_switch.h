#pragma once
#include "model/boxer.h"

namespace gm {

// The training screen's seven switches, numbered 1..7 as its buttons stand:
// automatic training, then the six elements.
constexpr int trainingSwitches = 7;
constexpr int autoTrainingSwitch = 1;
// At most this many elements are on at a time.
constexpr int maxTrainingElements = 3;

// The field behind switch i (1..7); an index outside that range stops with a
// clear message.
int& trainingSwitchField(Boxer& b, int i);
int trainingSwitchField(const Boxer& b, int i);

// The six elements that are on; AutoTraining is not one of them.
int trainingElementsOn(const Boxer& b);

// A touch on switch i: automatic training toggles whatever is on; an element
// goes off when it is on, and on only while fewer than three are on.
// Gives the field's new value.
int touchTrainingSwitch(Boxer& b, int i);

}  // namespace gm
