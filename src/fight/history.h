#pragma once
#include <string>

namespace gm {

struct Boxer;

// What a bout leaves for the scenes after it.
struct BoutResult {
  int matchWinner = 0;          // 1 red, 2 blue, 0 draw
  std::string winType = "-";    // "KO", "TKO", "Cut", "Pts"
  int fightRound = 1;
  int roundMins = 0;
  int roundSecs = 0;
  int winningFighter = 999;     // licence numbers; red then blue in a draw
  int losingFighter = 999;
  bool operator==(const BoutResult&) const = default;
};

// Writes the bout as entry 1 of both histories, winner first (red first in a
// draw), the older entries moving down one place. A bout on points is timed
// at the final bell, 10 at 3:00, in the result too.
void pushBoutHistory(Boxer& red, Boxer& blue, BoutResult& result, int day, int month, int year);

// Either boxer is the world champion right now.
bool isWorldTitleFight(const Boxer& red, const Boxer& blue);

}  // namespace gm
