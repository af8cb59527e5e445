/*
 * Plays a series of independent bouts and writes each as one line of JSON. A single world serves
 * them all: its boxers 1 and 2 are made anew, the generator is reseeded, the bout is simulated,
 * and then boxers and result are written.
 */
#include "app/bout_lines.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/random.h"
#include "fight/bout.h"
#include "model/world.h"
#include "rules/world_gen.h"

namespace gm {

namespace {

// ordered_json keeps the keys in the order they are added here, where plain json would sort them
// by name.
nlohmann::ordered_json boxerLine(const Boxer& b) {
  nlohmann::ordered_json j;
  j["FirstName"] = b.FirstName;
  j["Surname"] = b.Surname;
  j["Recovery"] = b.Recovery;
  j["Strength"] = b.Strength;
  j["Stamina"] = b.Stamina;
  j["Chin"] = b.Chin;
  j["Toughness"] = b.Toughness;
  j["Intelligence"] = b.Intelligence;
  j["Accuracy"] = b.Accuracy;
  j["Defence"] = b.Defence;
  j["Determination"] = b.Determination;
  j["Awareness"] = b.Awareness;
  j["Dodging"] = b.Dodging;
  j["HandSpeed"] = b.HandSpeed;
  j["Footwork"] = b.Footwork;
  j["Cuts"] = b.Cuts;
  j["Energy"] = b.Energy;
  j["KOCondition"] = b.KOCondition;
  j["BruiseCondition"] = b.BruiseCondition;
  j["CutCondition"] = b.CutCondition;
  return j;
}

}  // namespace

void writeBoutLines(int n, Random& rng, const Clock& clock, std::ostream& out) {
  World w;  // a new game's date, 12.4.2015
  for (int i = 1; i <= n; ++i) {
    createRookie(w, rng, 1, 1);
    createRookie(w, rng, 2, 2);
    // Comes after both rookies are made, so the new seed governs the fight and not their creation.
    rng.reseed(clock);
    BoutOptions o;
    o.day = w.day;
    o.month = w.month;
    o.year = w.year;
    const BoutResult r = simulateBout(w.boxer[1], w.boxer[2], rng, o);
    nlohmann::ordered_json j;
    j["bout"] = i;
    // Written after the fight, so the condition fields show how the bout left each boxer.
    j["red"] = boxerLine(w.boxer[1]);
    j["blue"] = boxerLine(w.boxer[2]);
    j["matchWinner"] = r.matchWinner;
    j["winType"] = r.winType;
    j["fightRound"] = r.fightRound;
    j["roundMins"] = r.roundMins;
    j["roundSecs"] = r.roundSecs;
    out << j.dump() << '\n';
  }
}

}  // namespace gm
