#pragma once
#include <string>

#include "model/boxer.h"

namespace gm {

// What a bout leaves for the scenes after it.
struct BoutResult {
  int matchWinner = 0;          // 1 red, 2 blue, 0 draw
  std::string winType = "-";    // "KO", "TKO", "Cut", "Pts"
  int fightRound = 1;
  int roundMins = 0;
  int roundSecs = 0;
  int winningFighter = noBoxer;  // licence numbers; red then blue in a draw
  int losingFighter = noBoxer;
  bool operator==(const BoutResult&) const = default;
};

// The two boxers of the coming bout as they stood when it was about to begin:
// the screens and the bookkeeping of the bout read these, not the records.
struct BoutSnapshot {
  std::string redFirstName = "-", redSurname = "-", blueFirstName = "-", blueSurname = "-";
  int redRank = 0, blueRank = 0;
  std::string redName() const { return redFirstName + " " + redSurname; }
  std::string blueName() const { return blueFirstName + " " + blueSurname; }
  bool operator==(const BoutSnapshot&) const = default;
};

}  // namespace gm
