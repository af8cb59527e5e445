#pragma once
#include <string_view>

namespace gm {

struct Boxer;

// What a corner can do in two seconds of the rest.
enum class CornerAction { Water, Sponge, Bruising, Cut };
std::string_view cornerActionText(CornerAction a);  // "water", "sponge", "bruising", "cut"

// The gains, each in proportion to the value it raises and capped at 100.
void waterGain(Boxer& b);
void playerSponge(Boxer& b);
void computerSponge(Boxer& b);
void bruiseTreatment(Boxer& b);
void cutTreatment(Boxer& b);
// After every action: the water gain, then a knock-out rest on the new energy.
void cornerRest(Boxer& b);

// The computer's choice for the next action, s the seconds left before it.
CornerAction computerCornerChoice(const Boxer& b, int secondsLeft);

// The computer works a boxer's whole minute; returns the number of actions taken.
int workComputerCorner(Boxer& b);

// One of the player's actions (treatment, then the rest).
void playerCornerAction(Boxer& b, CornerAction a);

}  // namespace gm
