#pragma once
#include <string>

#include "model/bout.h"

namespace gm {

// Which screen last opened a statistics card: "null" (none since start-up),
// "start", "displayRankings", "showStable", "midGameContractOffer".
enum class PreviousScreen { Null, Start, DisplayRankings, ShowStable, MidGameContractOffer };

// Which boxer the statistics, contract, training and booking screens are
// about: the rankings, the stable choice and the stable's statistics and
// booking hold a ranking; the stable's training and contract card a licence.
// The start-up value, 1, reads as either.
class StatsIndex {
 public:
  constexpr StatsIndex() = default;
  static constexpr StatsIndex ranking(int r) { return {Kind::Ranking, r}; }
  static constexpr StatsIndex licence(int l) { return {Kind::Licence, l}; }
  constexpr bool holdsRanking() const { return kind_ != Kind::Licence; }
  constexpr bool holdsLicence() const { return kind_ != Kind::Ranking; }
  constexpr int number() const { return n_; }
  bool operator==(const StatsIndex&) const = default;

 private:
  enum class Kind { StartUp, Ranking, Licence };
  constexpr StatsIndex(Kind k, int n) : kind_(k), n_(n) {}
  Kind kind_ = Kind::StartUp;
  int n_ = 1;
};

// Values one screen leaves for the next; never saved. Start-up gives them the
// values below, and a new game or a load leaves them as they are.
struct Handover {
  std::string adState = "null";
  int adWaitLimitSecs = 15;
  bool eventCancelled = false;
  PreviousScreen previousScreen = PreviousScreen::Null;
  int eventIndex = 1;
  int matchRunning = 1;
  bool attendEvent = true;
  bool watchFight = true;

  BoutResult result;      // of the last bout
  BoutSnapshot snapshot;  // of the coming bout, taken by the card driver

  StatsIndex statsIndex;
  int bookIndex = 1;
  int pageStart = 1;
};

}  // namespace gm
