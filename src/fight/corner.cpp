/*
 * Restores a boxer during the rest by raising his Energy and his knock-out, bruise and cut
 * conditions in place. Both the computer's loop and the player's single action apply one treatment
 * and then call cornerRest. The treatments add a share of the current value, so one that stands at
 * 0 gains nothing from them.
 */
#include "fight/corner.h"

#include "model/boxer.h"

namespace gm {

std::string_view cornerActionText(CornerAction a) {
  switch (a) {
    case CornerAction::Water: return "water";
    case CornerAction::Sponge: return "sponge";
    case CornerAction::Bruising: return "bruising";
    case CornerAction::Cut: return "cut";
  }
  return "water";
}

namespace {
void cap(double& v) {
  if (v > 100) v = 100;
}
}  // namespace

void waterGain(Boxer& b) {
  b.Energy += b.Energy * 0.6 * (b.Recovery * 0.0001) * 2;
  cap(b.Energy);
}

void playerSponge(Boxer& b) {
  b.KOCondition += b.Recovery * 0.08 * (b.KOCondition * 0.01) * 2;
  cap(b.KOCondition);
}

// At Recovery 10 and KOCondition 50 this adds 50, where playerSponge adds 0.8.
void computerSponge(Boxer& b) {
  b.KOCondition += b.Recovery * 5 * (b.KOCondition * 0.01) * 2;
  cap(b.KOCondition);
}

void bruiseTreatment(Boxer& b) {
  b.BruiseCondition += b.Recovery * 0.01667 * (b.BruiseCondition * 0.01) * 2;
  cap(b.BruiseCondition);
}

void cutTreatment(Boxer& b) {
  b.CutCondition += b.Recovery * 0.01667 * (b.CutCondition * 0.01) * 2;
  cap(b.CutCondition);
}

void cornerRest(Boxer& b) {
  waterGain(b);
  b.KOCondition += b.Determination * b.Recovery * b.Energy / 400 * 3 * 2;
  cap(b.KOCondition);
}

// The first matching rule wins, so cuts outrank the sponge and the sponge outranks bruises. With
// 60 seconds left a CutCondition of 60 is treated; with 30 left it is passed over unless Energy is
// above 80.
CornerAction computerCornerChoice(const Boxer& b, int s) {
  const double e = b.Energy, k = b.KOCondition, br = b.BruiseCondition, c = b.CutCondition;
  if ((c < 65 && s > 30) || (c < 90 && e > 80) || (c < 30 && e > 50) || (c < 90 && e == 100 && k > 90) ||
      (c < 100 && e == 100 && k == 100))
    return CornerAction::Cut;
  if ((k < 65 && s > 15) || (k < 100 && e == 100) || (k < 30 && e > 50)) return CornerAction::Sponge;
  if ((br < 65 && s > 15) || (br < 100 && e == 100)) return CornerAction::Bruising;
  return CornerAction::Water;
}

int workComputerCorner(Boxer& b) {
  int secondsLeft = 60;
  int actions = 0;
  while (secondsLeft > 0) {
    switch (computerCornerChoice(b, secondsLeft)) {
      case CornerAction::Cut: cutTreatment(b); break;
      case CornerAction::Sponge: computerSponge(b); break;
      case CornerAction::Bruising: bruiseTreatment(b); break;
      case CornerAction::Water: waterGain(b); break;
    }
    cornerRest(b);
    secondsLeft -= 2;
    ++actions;
    // Exact comparison works because cap stores exactly 100. The test follows the action, so a
    // fully fit boxer still uses one.
    if (b.Energy == 100 && b.BruiseCondition == 100 && b.KOCondition == 100 && b.CutCondition == 100) secondsLeft = 0;
  }
  return actions;
}

void playerCornerAction(Boxer& b, CornerAction a) {
  switch (a) {
    case CornerAction::Water: waterGain(b); break;
    case CornerAction::Sponge: playerSponge(b); break;
    case CornerAction::Bruising: bruiseTreatment(b); break;
    case CornerAction::Cut: cutTreatment(b); break;
  }
  cornerRest(b);
}

}  // namespace gm
