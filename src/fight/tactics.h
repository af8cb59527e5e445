#pragma once
#include <string_view>

namespace gm {

struct Boxer;

enum class Tactic { Inside, Outside, JabAndMove, Slugger };

// "inside", "outside", "jab and move", "slugger".
std::string_view tacticText(Tactic t);

// A boxer's eight fight attributes for one round, scaled by his condition.
struct EffectiveStats {
  int Strength = 0, Intelligence = 0, Accuracy = 0, Defence = 0;
  int Awareness = 0, Dodging = 0, HandSpeed = 0, Footwork = 0;
  bool operator==(const EffectiveStats&) const = default;
};

// attribute x scale x 0.01, rounded, at least 1.
int scaledStat(int attribute, double scale);

// Energy scales the physical six, KOCondition Intelligence, BruiseCondition Awareness.
EffectiveStats effectiveStats(const Boxer& b);

Tactic computerTactic(const Boxer& b, const EffectiveStats& s);

// Which statistic a corner compares for the first attack, by its own and the other's tactic.
enum class LeadStat { HandSpeed, Footwork };
LeadStat firstAttackStat(Tactic own, Tactic other);
int leadValue(const EffectiveStats& s, LeadStat which);

// Upper bounds of the two role-reversal dice: the mean of each role's set,
// truncated, since a die has whole faces.
struct ReversalBounds {
  int attacker = 1, defender = 1;
};
ReversalBounds reversalBounds(Tactic attackerTactic, Tactic defenderTactic, const EffectiveStats& attacker,
                              const Boxer& attackerRecord, const EffectiveStats& defender, const Boxer& defenderRecord);

}  // namespace gm
