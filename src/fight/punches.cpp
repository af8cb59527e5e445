#include "fight/punches.h"

#include "model/boxer.h"
#include "rules/numbers.h"

namespace gm {

std::string_view punchTypeText(PunchType t) {
  switch (t) {
    case PunchType::Power: return "power";
    case PunchType::Jab: return "jab";
    case PunchType::None: break;
  }
  return "none";
}

std::string_view targetText(Target t) {
  switch (t) {
    case Target::Head: return "head";
    case Target::Body: return "body";
    case Target::None: break;
  }
  return "none";
}

namespace {

constexpr PunchRow kUppercutHeadIn{"uppercut to the head", {20, 10, 20}, PunchType::Power, Target::Head};
constexpr PunchRow kUppercutBodyIn{"uppercut to the body", {15, 10, 20}, PunchType::Power, Target::Body};
constexpr PunchRow kHookBodyIn{"hook to the body", {10, 13, 12}, PunchType::Power, Target::Body};
constexpr PunchRow kHookHeadIn{"hook to the head", {15, 13, 12}, PunchType::Power, Target::Head};
constexpr PunchRow kJabHead{"jab to the head", {7, 20, 5}, PunchType::Jab, Target::Head};
constexpr PunchRow kJabBody{"jab to the body", {5, 20, 5}, PunchType::Jab, Target::Body};
constexpr PunchRow kCrossBody{"cross to the body", {7, 15, 12}, PunchType::Power, Target::Body};
constexpr PunchRow kCrossHead{"cross to the head", {10, 15, 12}, PunchType::Power, Target::Head};
constexpr PunchRow kUppercutHeadSl{"uppercut to the head", {12, 10, 15}, PunchType::Power, Target::Head};
constexpr PunchRow kHookBodySl{"hook to the body", {12, 10, 15}, PunchType::Power, Target::Body};
constexpr PunchRow kHookHeadSl{"hook to the head", {20, 10, 15}, PunchType::Power, Target::Head};

constexpr const PunchRow* kInside[6] = {&kUppercutHeadIn, &kUppercutBodyIn, &kHookBodyIn,
                                        &kHookBodyIn,     &kHookHeadIn,     &kHookHeadIn};
constexpr const PunchRow* kOutside[10] = {&kJabHead,   &kJabHead,   &kJabHead,   &kJabBody,   &kJabBody,
                                          &kJabBody,   &kCrossBody, &kCrossBody, &kCrossHead, &kCrossHead};
constexpr const PunchRow* kJabAndMove[2] = {&kJabHead, &kJabBody};
constexpr const PunchRow* kSlugger[10] = {&kUppercutHeadSl, &kHookBodySl, &kHookBodySl, &kHookBodySl,
                                          &kHookBodySl,     &kHookHeadSl, &kHookHeadSl, &kHookHeadSl,
                                          &kHookHeadSl,     &kHookHeadSl};

constexpr DefenceVariant kVariants[4] = {
    // inside
    {10, EvasionStat::Dodging, DefenceStat::HandSpeed, DefenceStat::Footwork, Target::Head, Target::Head, 15, 5, 0},
    // outside: a power counter goes to the body
    {20, EvasionStat::FootworkThenDodging, DefenceStat::Accuracy, DefenceStat::Dodging, Target::Body, Target::Head, 7,
     7, 100},
    // jab and move
    {20, EvasionStat::FootworkThenDodging, DefenceStat::Accuracy, DefenceStat::Footwork, Target::Head, Target::Head,
     10, 7, 0},
    // slugger
    {10, EvasionStat::FootworkThenDodging, DefenceStat::Accuracy, DefenceStat::HandSpeed, Target::Head, Target::Head,
     15, 7, 0},
};

}  // namespace

int punchTableSize(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 6;
    case Tactic::Outside: return 10;
    case Tactic::JabAndMove: return 2;
    case Tactic::Slugger: return 10;
  }
  return 1;
}

const PunchRow& punchRow(Tactic t, int roll) {
  const int n = punchTableSize(t);
  if (roll < 1) roll = 1;
  if (roll > n) roll = n;
  switch (t) {
    case Tactic::Inside: return *kInside[roll - 1];
    case Tactic::Outside: return *kOutside[roll - 1];
    case Tactic::JabAndMove: return *kJabAndMove[roll - 1];
    case Tactic::Slugger: return *kSlugger[roll - 1];
  }
  return kJabHead;
}

int styleFreq(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 4;
    case Tactic::Outside: return 3;
    case Tactic::JabAndMove: return 2;
    case Tactic::Slugger: return 5;
  }
  return 4;
}

int fighterFreq(Tactic t, int determination, double energy) {
  const int f = styleFreq(t);
  const long inner = roundHalfUp(f * (determination * energy) * 0.0005);
  // Half of a whole number rounded halves-up, without a second real rounding.
  const long v = f - (inner >= 0 ? (inner + 1) / 2 : -(-inner / 2));
  // Energy and Determination keep this at 1 or more; a bad record must not empty the die.
  return v < 1 ? 1 : static_cast<int>(v);
}

int punchStrength(int damage, int effectiveStrength) {
  return static_cast<int>(roundHalfUp(damage * effectiveStrength * 0.05));
}

int punchSpeed(int speed, int effectiveHandSpeed) {
  const long v = roundHalfUp(speed * effectiveHandSpeed * 0.05);
  return v < 1 ? 1 : static_cast<int>(v);
}

std::string_view punchPowerText(int strength) {
  if (strength < 5) return "weak";
  if (strength < 10) return "decent";
  if (strength < 15) return "hard";
  return "powerful";
}

int movingStepCost(Tactic t) {
  switch (t) {
    case Tactic::Inside: return 6;
    case Tactic::Outside: return 16;
    case Tactic::JabAndMove: return 20;
    case Tactic::Slugger: return 8;
  }
  return 6;
}

void payEnergy(Boxer& b, double amount) {
  b.Energy -= amount;
  if (b.Energy < 1) b.Energy = 1;
}

void applyMovingStep(Boxer& b, int cost) {
  payEnergy(b, cost / (b.Stamina * 4.0));
  b.KOCondition += b.Determination * b.Recovery * b.Energy * 0.0025 * 0.5;
  if (b.KOCondition > 100) b.KOCondition = 100;
}

const DefenceVariant& defenceVariant(Tactic attackerTactic) { return kVariants[static_cast<int>(attackerTactic)]; }

namespace {
double atLeastOne(double v) { return v < 1 ? 1 : v; }
}  // namespace

double applyPunchDamage(Boxer& b, int strength, Target target, double bodyEnergyFactor) {
  const double s = strength;
  const double e = b.Energy;
  const double t = b.Toughness;
  double last = 0;
  if (target == Target::Body) {
    last = atLeastOne(s * bodyEnergyFactor / (t * e + 1));
    payEnergy(b, last);
    return last;
  }
  b.KOCondition -= atLeastOne(s * 600 / (b.Chin * e + 1));
  b.BruiseCondition -= atLeastOne(s * 600 / (t * 100 + 1));
  b.CutCondition -= atLeastOne(s * 600 / (b.Cuts * 100 + 1));
  last = atLeastOne(s * 600 / (t * e + 50));
  payEnergy(b, last);
  return last;
}

}  // namespace gm
