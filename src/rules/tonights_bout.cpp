/*
 * Looks up the two corners of a bout on tonight's card, running the fault check first and copying
 * the licences only when it returns an empty text.
 */
#include "rules/tonights_bout.h"

namespace gm {

std::string tonightsBoutFault(const World& w, int bout) {
  // The number indexes the corner tables directly, so its range is tested before they are read.
  if (bout < 1 || bout > boutsPerEvent) return "bout " + std::to_string(bout) + " is not a bout of tonight's card";
  const int red = w.redFighter[bout], blue = w.blueFighter[bout];
  if (!isBoxer(red) || !isBoxer(blue))
    return "bout slot " + std::to_string(bout) + " has an empty corner (red " + std::to_string(red) + ", blue " +
           std::to_string(blue) + ")";
  if (red == blue)
    return "bout slot " + std::to_string(bout) + " holds boxer " + std::to_string(red) + " in both corners";
  return "";
}

TonightsBout tonightsBout(const World& w, int bout) {
  TonightsBout b;
  b.fault = tonightsBoutFault(w, bout);
  if (!b.ok()) return b;
  b.red = w.redFighter[bout];
  b.blue = w.blueFighter[bout];
  return b;
}

}  // namespace gm
