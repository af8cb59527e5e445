/*
 * Scales a boxer's attributes by his present condition and derives his tactical choices from them.
 * effectiveStats takes a snapshot that computerTactic, leadValue and reversalBounds read, so later
 * changes to the boxer count only once it is taken again. Stamina, Chin, Toughness and
 * Determination are not scaled and come straight from the record. The tactic enumerators also
 * index the dice table, so their order matters.
 */
#include "fight/tactics.h"

#include "model/boxer.h"
#include "engine/numbers.h"

namespace gm {

std::string_view tacticText(Tactic t) {
  switch (t) {
    case Tactic::Inside: return "inside";
    case Tactic::Outside: return "outside";
    case Tactic::JabAndMove: return "jab and move";
    case Tactic::Slugger: return "slugger";
  }
  return "inside";
}

// An attribute of 15 at scale 62 gives 9.3 and so 9. A scale of 0 or below ends at 1.
int scaledStat(int attribute, double scale) {
  const long v = roundHalfUp(attribute * scale * 0.01);
  return v < 1 ? 1 : static_cast<int>(v);
}

EffectiveStats effectiveStats(const Boxer& b) {
  EffectiveStats s;
  s.Strength = scaledStat(b.Strength, b.Energy);
  s.Intelligence = scaledStat(b.Intelligence, b.KOCondition);
  s.Accuracy = scaledStat(b.Accuracy, b.Energy);
  s.Defence = scaledStat(b.Defence, b.Energy);
  s.Awareness = scaledStat(b.Awareness, b.BruiseCondition);
  s.Dodging = scaledStat(b.Dodging, b.Energy);
  s.HandSpeed = scaledStat(b.HandSpeed, b.Energy);
  s.Footwork = scaledStat(b.Footwork, b.Energy);
  return s;
}

// The order of the tests decides. Hand speed is the scaled value, so tiredness can change the
// tactic: HandSpeed 12 at Energy 60 becomes 7 and forces Slugger, whatever the chin or strength.
Tactic computerTactic(const Boxer& b, const EffectiveStats& s) {
  if (b.Stamina < 8 || s.HandSpeed < 8 || s.Footwork < 8) return Tactic::Slugger;
  if (b.Chin < 8) return s.Strength < 8 ? Tactic::JabAndMove : Tactic::Outside;
  // From here the chin is at least 8. Strength leads inside, accuracy without strength leads to
  // jab and move, and having neither falls back to inside.
  if (s.Strength >= 8) return Tactic::Inside;
  if (s.Accuracy >= 8) return Tactic::JabAndMove;
  return Tactic::Inside;
}

// Each corner asks with its own tactic first, so the two may compare different statistics: Inside
// against Outside uses Footwork, while Outside against Inside uses HandSpeed.
LeadStat firstAttackStat(Tactic own, Tactic other) {
  switch (own) {
    case Tactic::Slugger:
    case Tactic::Outside: return LeadStat::HandSpeed;
    case Tactic::Inside: return other == Tactic::Inside ? LeadStat::HandSpeed : LeadStat::Footwork;
    case Tactic::JabAndMove:
      return (other == Tactic::Inside || other == Tactic::Slugger) ? LeadStat::Footwork : LeadStat::HandSpeed;
  }
  return LeadStat::HandSpeed;
}

int leadValue(const EffectiveStats& s, LeadStat which) {
  return which == LeadStat::HandSpeed ? s.HandSpeed : s.Footwork;
}

namespace {

// The digit is how many values diceBound averages. S3H and S3F differ in using HandSpeed or
// Footwork, and the table pairs them as opposites: Inside attacking Slugger rolls on S3F against
// S3H, and the reverse attack swaps them.
enum class DiceSet { S3H, S3F, S4, S5P, S5A, S6 };

// Rows: the attacker's tactic; columns: the defender's; attacker's set then defender's.
constexpr DiceSet kSets[4][4][2] = {
    {{DiceSet::S6, DiceSet::S6}, {DiceSet::S4, DiceSet::S4}, {DiceSet::S4, DiceSet::S4}, {DiceSet::S3F, DiceSet::S3H}},
    {{DiceSet::S4, DiceSet::S4}, {DiceSet::S4, DiceSet::S4}, {DiceSet::S5A, DiceSet::S5A}, {DiceSet::S4, DiceSet::S4}},
    {{DiceSet::S4, DiceSet::S4}, {DiceSet::S5A, DiceSet::S5A}, {DiceSet::S5A, DiceSet::S5A}, {DiceSet::S3F, DiceSet::S3H}},
    {{DiceSet::S3H, DiceSet::S3F}, {DiceSet::S4, DiceSet::S4}, {DiceSet::S3H, DiceSet::S3F}, {DiceSet::S5P, DiceSet::S5P}},
};

// The mean of the set, truncated: every value is 1..20, so the bound is too.
int diceBound(DiceSet set, const EffectiveStats& e, const Boxer& b) {
  switch (set) {
    // Awareness 12, HandSpeed 15 and Determination 10 sum to 37, which integer division makes 12.
    case DiceSet::S3H: return (e.Awareness + e.HandSpeed + b.Determination) / 3;
    case DiceSet::S3F: return (e.Awareness + e.Footwork + b.Determination) / 3;
    case DiceSet::S4: return (e.Awareness + e.HandSpeed + e.Footwork + b.Determination) / 4;
    case DiceSet::S5P: return (e.Awareness + e.HandSpeed + e.Strength + b.Toughness + b.Determination) / 5;
    case DiceSet::S5A: return (e.Accuracy + e.Awareness + e.HandSpeed + e.Footwork + b.Determination) / 5;
    case DiceSet::S6:
      return (e.Awareness + e.HandSpeed + e.Footwork + e.Strength + b.Toughness + b.Determination) / 6;
  }
  return 1;
}

}  // namespace

ReversalBounds reversalBounds(Tactic attackerTactic, Tactic defenderTactic, const EffectiveStats& attacker,
                              const Boxer& attackerRecord, const EffectiveStats& defender,
                              const Boxer& defenderRecord) {
  // The pair holds the attacker's set first, and swapping the two tactics reads a different cell.
  const auto& sets = kSets[static_cast<int>(attackerTactic)][static_cast<int>(defenderTactic)];
  ReversalBounds r;
  r.attacker = diceBound(sets[0], attacker, attackerRecord);
  r.defender = diceBound(sets[1], defender, defenderRecord);
  if (r.attacker < 1) r.attacker = 1;  // a bad record never makes an empty die
  if (r.defender < 1) r.defender = 1;
  return r;
}

}  // namespace gm
