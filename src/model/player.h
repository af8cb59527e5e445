#pragma once
#include <string>

#include "model/boxer.h"
#include "model/one_based.h"

namespace gm {

constexpr int stableSize = 3;  // places in the player's stable

// The human player as a manager.
struct Player {
  int stableFighters = 0;
  OneBased<int, stableSize> stableFighter = emptyStable();  // licence numbers, 999 = empty place
  int TotalFights = 0;
  int TotalWins = 0;
  int TotalWinPercent = 0;
  int TotalLosses = 0;
  int TotalLossPercent = 0;
  int TotalDraws = 0;
  int TotalDrawPercent = 0;
  int TotalKOs = 0;
  double TotalKOPercent = 0;
  int WorldTitleFights = 0;
  int WorldTitleDefences = 0;
  int WorldTitleChallenges = 0;
  int WorldDefencesSuccess = 0;
  int WorldDefencesSuccessPercent = 0;
  int WorldChallengeSuccess = 0;
  int WorldChallengeSuccessPercent = 0;
  int HighestRank = noBoxer;
  std::string HighestRankName = "none";
  int HighestRankMonth = 0;
  int HighestRankYear = 0;

  bool operator==(const Player&) const = default;

  static OneBased<int, stableSize> emptyStable() {
    OneBased<int, stableSize> s;
    for (int& v : s) v = noBoxer;
    return s;
  }
};

// Every place of the stable is taken: no contract can be offered.
inline bool isStableFull(const Player& p) { return p.stableFighters >= stableSize; }

}  // namespace gm
