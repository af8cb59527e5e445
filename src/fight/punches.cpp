/*
 * Holds the punch tables and defence variants of the four tactics and applies the damage of a hit.
 * A tactic and a die roll lead through punchRow to a row with the punch's name, base values, type
 * and target, while the attacker's tactic selects the defence variant. applyPunchDamage then
 * lowers the struck boxer's Energy and, for a head shot, his three conditions. The tables are
 * constant, so the returned references stay valid.
 */
#include "fight/punches.h"

#include "model/boxer.h"
#include "engine/numbers.h"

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

// The three numbers are Damage, Speed and EnergyDrain, in that order.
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

// Repeated rows act as weights: with an even die, each hook here comes up twice as often as each
// uppercut. The array lengths must match punchTableSize, which bounds the index.
constexpr const PunchRow* kInside[6] = {&kUppercutHeadIn, &kUppercutBodyIn, &kHookBodyIn,
                                        &kHookBodyIn,     &kHookHeadIn,     &kHookHeadIn};
constexpr const PunchRow* kOutside[10] = {&kJabHead,   &kJabHead,   &kJabHead,   &kJabBody,   &kJabBody,
                                          &kJabBody,   &kCrossBody, &kCrossBody, &kCrossHead, &kCrossHead};
constexpr const PunchRow* kJabAndMove[2] = {&kJabHead, &kJabBody};
// One uppercut, four hooks to the body and five to the head in ten.
constexpr const PunchRow* kSlugger[10] = {&kUppercutHeadSl, &kHookBodySl, &kHookBodySl, &kHookBodySl,
                                          &kHookBodySl,     &kHookHeadSl, &kHookHeadSl, &kHookHeadSl,
                                          &kHookHeadSl,     &kHookHeadSl};

// The entries must keep the order of the Tactic enumerators, because defenceVariant uses the enum
// value as the index.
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

const PunchRow& punchRow(Tactic t, int roll) {
  const int n = punchTableSize(t);
  // A roll outside the table is pulled to its nearest end, so 0 reads the first row and 12 on the
  // inside table reads the sixth.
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

std::string_view punchPowerText(int strength) {
  if (strength < 5) return "weak";
  if (strength < 10) return "decent";
  if (strength < 15) return "hard";
  return "powerful";
}

const DefenceVariant& defenceVariant(Tactic attackerTactic) { return kVariants[static_cast<int>(attackerTactic)]; }

namespace {
// Strength may be 0, so this floor makes even such a hit cost 1.
double atLeastOne(double v) { return v < 1 ? 1 : v; }
}  // namespace

// Energy sits in the divisors, so a tired boxer is hurt more. With strength 10 and Chin 10, a head
// shot takes about 6 from KOCondition at Energy 100 and about 12 at Energy 50. The returned amount
// is the full one, even where payEnergy stops the loss at 1.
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
  // Any target other than Body takes this path. Bruises and cuts do not depend on Energy, and the
  // conditions may drop below 0 here.
  b.KOCondition -= atLeastOne(s * 600 / (b.Chin * e + 1));
  b.BruiseCondition -= atLeastOne(s * 600 / (t * 100 + 1));
  b.CutCondition -= atLeastOne(s * 600 / (b.Cuts * 100 + 1));
  last = atLeastOne(s * 600 / (t * e + 50));
  payEnergy(b, last);
  return last;
}

}  // namespace gm
