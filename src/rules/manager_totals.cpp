#include "rules/manager_totals.h"

#include <algorithm>
#include <string>

#include "engine/numbers.h"
#include "model/save_table.h"
#include "rules/bout_history.h"
#include "rules/counts.h"

namespace gm {

namespace {

bool isPlayers(const Boxer& b) { return b.PlayerStable == 1; }

void takeBestRanking(World& w, const Boxer& b, const std::string& name) {
  Player& p = w.player;
  // A smaller number is the better ranking; an equal one leaves the earlier name and date in
  // place.
  if (b.Ranking >= p.HighestRank) return;
  p.HighestRank = b.Ranking;
  p.HighestRankName = name;
  p.HighestRankMonth = w.month;
  p.HighestRankYear = w.year;
}

}  // namespace

void updateManagerTotals(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot) {
  const Boxer& red = w.boxer[w.redFighter[slot]];
  const Boxer& blue = w.boxer[w.blueFighter[slot]];
  const std::string redName = snapshot.redName();
  const std::string blueName = snapshot.blueName();
  const bool redHis = isPlayers(red), blueHis = isPlayers(blue);
  if (!redHis && !blueHis) return;

  const BoutOutcome outcome = redHis && blueHis ? BoutOutcome::Draw : outcomeFor(redHis ? 1 : 2, result);
  Player& p = w.player;
  // With his fights at their bound no bout is counted any more, so his wins,
  // losses and draws still add up to them. Each count stops at its bound on
  // its own too: a loaded world may hold his KOs there with his wins lower.
  const bool counted = p.TotalFights < countBound;
  if (counted) {
    countUp(p.TotalFights);
    switch (outcome) {
      case BoutOutcome::Win: countUp(p.TotalWins); break;
      case BoutOutcome::Loss: countUp(p.TotalLosses); break;
      case BoutOutcome::Draw: countUp(p.TotalDraws); break;
    }
  }
  p.TotalWinPercent = percentOf(p.TotalWins, p.TotalFights);
  p.TotalLossPercent = percentOf(p.TotalLosses, p.TotalFights);
  p.TotalDrawPercent = percentOf(p.TotalDraws, p.TotalFights);

  // With both boxers his, blue is looked at first.
  if (blueHis) takeBestRanking(w, blue, blueName);
  if (redHis) takeBestRanking(w, red, redName);

  if (counted && outcome == BoutOutcome::Win) {
    if (result.winType == "KO") countUp(p.TotalKOs);
    // Unrounded, as the manager's statistics keep it; KOs that a loaded world
    // holds above his wins count as all of them, so it never passes 100.
    p.TotalKOPercent = std::min(p.TotalKOs, p.TotalWins) / (p.TotalWins / 100.0);
  }
}

}  // namespace gm
