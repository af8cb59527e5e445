#pragma once
#include <string_view>

#include "fight/tactics.h"
#include "model/boxer.h"
#include "engine/numbers.h"

namespace gm {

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
inline int punchTableSize(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 6;
    case Tactic::Outside: return 10;
    case Tactic::JabAndMove: return 2;
    case Tactic::Slugger: return 10;
  }
  return 1;
}
// The row for a roll of 1..punchTableSize(t).
const PunchRow& punchRow(Tactic t, int roll);

// Base punch frequency: 4, 3, 2, 5.
inline int styleFreq(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 4;
    case Tactic::Outside: return 3;
    case Tactic::JabAndMove: return 2;
    case Tactic::Slugger: return 5;
  }
  return 4;
}
// The punch chance of an exchange is 1 in this. Inline, like the helpers
// below: every exchange of every bout asks.
inline int fighterFreq(Tactic t, int determination, double energy) {
  const int f = styleFreq(t);
  const long inner = roundHalfUp(f * (determination * energy) * 0.0005);
  // Half of a whole number rounded halves-up, without a second real rounding.
  const long v = f - (inner >= 0 ? (inner + 1) / 2 : -(-inner / 2));
  // Energy and Determination keep this at 1 or more; a bad record must not empty the die.
  return v < 1 ? 1 : static_cast<int>(v);
}

// The thrown punch's worked values.
struct PunchEffect {
  int Strength = 0;          // 0 or more
  int Speed = 0;             // at least 1
  double Sap = 0;            // the last damage applied
  double EnergyDrain = 0;    // the attacker's cost
};
inline int punchStrength(int damage, int effectiveStrength) {  // may be 0
  return static_cast<int>(roundHalfUp(damage * effectiveStrength * 0.05));
}
inline int punchSpeed(int speed, int effectiveHandSpeed) {  // at least 1
  const long v = roundHalfUp(speed * effectiveHandSpeed * 0.05);
  return v < 1 ? 1 : static_cast<int>(v);
}

// "weak", "decent", "hard", "powerful".
std::string_view punchPowerText(int strength);

// Energy cost of a moving step: 6, 16, 20, 8 (divided by Stamina x 4).
inline int movingStepCost(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 6;
    case Tactic::Outside: return 16;
    case Tactic::JabAndMove: return 20;
    case Tactic::Slugger: return 8;
  }
  return 6;
}

// Lowers a value by an amount, never below 1 (energy).
inline void payEnergy(Boxer& b, double amount) {
  b.Energy -= amount;
  if (b.Energy < 1) b.Energy = 1;
}

// One boxer's part of a moving step: the energy cost, then the rest it gives.
inline void applyMovingStep(Boxer& b, int cost) {
  payEnergy(b, cost / (b.Stamina * 4.0));
  b.KOCondition += b.Determination * b.Recovery * b.Energy * 0.0025 * 0.5;
  if (b.KOCondition > 100) b.KOCondition = 100;
}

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
