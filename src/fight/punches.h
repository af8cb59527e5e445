#pragma once
#include <string_view>

#include "fight/tactics.h"

namespace gm {

struct Boxer;

enum class PunchType { None, Power, Jab };
enum class Target { None, Head, Body };

std::string_view punchTypeText(PunchType t);  // "power", "jab", "none"
std::string_view targetText(Target t);        // "head", "body", "none"

// The table values of a punch kind under one tactic.
struct PunchProfile {
  int Damage = 0, Speed = 0, EnergyDrain = 0;
};

struct PunchRow {
  std::string_view name;  // as commentary calls it
  PunchProfile profile;
  PunchType type;
  Target target;
};

// The punch table's roll runs from 1 to this: 6, 10, 2, 10.
int punchTableSize(Tactic t);
// The row for a roll of 1..punchTableSize(t).
const PunchRow& punchRow(Tactic t, int roll);

// Base punch frequency: 4, 3, 2, 5.
int styleFreq(Tactic t);
// The punch chance of an exchange is 1 in this.
int fighterFreq(Tactic t, int determination, double energy);

// The thrown punch's worked values.
struct PunchEffect {
  int Strength = 0;          // 0 or more
  int Speed = 0;             // at least 1
  double Sap = 0;            // the last damage applied
  double EnergyDrain = 0;    // the attacker's cost
};
int punchStrength(int damage, int effectiveStrength);  // may be 0
int punchSpeed(int speed, int effectiveHandSpeed);     // at least 1

// "weak", "decent", "hard", "powerful".
std::string_view punchPowerText(int strength);

// Energy cost of a moving step: 6, 16, 20, 8 (divided by Stamina x 4).
int movingStepCost(Tactic t);
// One boxer's part of a moving step: the energy cost, then the rest it gives.
void applyMovingStep(Boxer& b, int cost);

// Lowers a value by an amount, never below 1 (energy).
void payEnergy(Boxer& b, double amount);

// The defence belongs to the kind of attack: one variant per attacker's tactic.
enum class EvasionStat { Dodging, FootworkThenDodging };
enum class DefenceStat { HandSpeed, Accuracy, Footwork, Dodging, Speed };
struct DefenceVariant {
  int dodgeCost;
  EvasionStat evasion;
  DefenceStat counterChoiceStat;   // the defender's, needs a roll above 10
  DefenceStat powerCounterVersus;  // the attacker's stat a HandSpeed roll must beat for a power counter
  Target powerCounterTarget, jabCounterTarget;
  int powerCounterFactor, jabCounterFactor;
  double bodyCounterEnergyFactor;  // 0: no counter of this variant goes to the body
};
const DefenceVariant& defenceVariant(Tactic attackerTactic);

// A hit of strength s on b. Every amount is at least 1; only Energy is bounded
// here (at 1), the conditions are bounded after the exchange. Returns the last
// amount taken.
double applyPunchDamage(Boxer& b, int strength, Target target, double bodyEnergyFactor);

}  // namespace gm
