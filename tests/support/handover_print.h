#pragma once
#include <ostream>

#include "model/handover.h"

namespace gm {

// The previous screen by the name the game's screens give it.
inline const char* previousScreenName(PreviousScreen p) {
  switch (p) {
    case PreviousScreen::Null: return "null";
    case PreviousScreen::Start: return "start";
    case PreviousScreen::DisplayRankings: return "displayRankings";
    case PreviousScreen::ShowStable: return "showStable";
    case PreviousScreen::MidGameContractOffer: return "midGameContractOffer";
  }
  return "?";
}

// Readable failure messages for the hand-over values.
inline void PrintTo(PreviousScreen p, std::ostream* os) { *os << previousScreenName(p); }
inline void PrintTo(const StatsIndex& i, std::ostream* os) {
  if (i.holdsRanking() && i.holdsLicence())
    *os << "start-up " << i.number();
  else
    *os << (i.holdsRanking() ? "ranking " : "licence ") << i.number();
}

}  // namespace gm
