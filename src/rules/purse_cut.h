#pragma once
#include <string>

namespace gm {

// A proposed cut after a step button: never below 1 nor above 100.
int stepCut(int cut, int step);

// Whether the other side accepts a split that gives the proposer `cut` percent,
// T being the other side's share by the ranking gap: it wants at least T less
// a tenth of T (rounded, halves upwards).
bool purseCutAccepted(int cut, int tableShare);

// The other manager's answer to a proposed cut, decided by the purse alone.
struct CutAnswer {
  bool accepted = false;
  std::string reply;
};
CutAnswer judgeProposedCut(int cut, int tableShare);

}  // namespace gm
