#include "rules/world_title.h"

#include <string>

#include "rules/bout_history.h"
#include "rules/boxer_text.h"
#include "engine/numbers.h"

namespace gm {

namespace {

bool isPlayers(const Boxer& b) { return b.PlayerStable == 1; }

enum class Outcome { Win, Loss, Draw };

// The bout as the boxer in corner `corner` (1 red, 2 blue) saw it.
Outcome outcomeFor(int corner, const BoutResult& r) {
  if (r.matchWinner != 1 && r.matchWinner != 2) return Outcome::Draw;
  return r.matchWinner == corner ? Outcome::Win : Outcome::Loss;
}

void takeBestRanking(World& w, const Boxer& b, const std::string& name) {
  Player& p = w.player;
  if (b.Ranking >= p.HighestRank) return;
  p.HighestRank = b.Ranking;
  p.HighestRankName = name;
  p.HighestRankMonth = w.month;
  p.HighestRankYear = w.year;
}

}  // namespace

void updateWorldTitle(World& w, int slot, const BoutResult& result, News& news) {
  Boxer& red = w.boxer[w.redFighter[slot]];
  Boxer& blue = w.boxer[w.blueFighter[slot]];
  if (!isWorldTitleFight(red, blue)) return;
  const int championCorner = red.Ranking == 1 ? 1 : 2;
  Boxer& champion = championCorner == 1 ? red : blue;
  Boxer& challenger = championCorner == 1 ? blue : red;
  const Outcome outcome = outcomeFor(championCorner, result);
  const bool championKept = outcome != Outcome::Loss;

  if (outcome == Outcome::Draw) challenger.ContractTitle = challenger.PromiseTitleShot;

  Player& p = w.player;
  if (isPlayers(champion) && !isPlayers(challenger)) {
    ++p.WorldTitleFights;
    ++p.WorldTitleDefences;
    if (championKept) ++p.WorldDefencesSuccess;
    p.WorldDefencesSuccessPercent = percentOf(p.WorldDefencesSuccess, p.WorldTitleDefences);
  }
  if (isPlayers(challenger) && !isPlayers(champion)) {
    ++p.WorldTitleFights;
    ++p.WorldTitleChallenges;
    if (outcome == Outcome::Loss) ++p.WorldChallengeSuccess;
    p.WorldChallengeSuccessPercent = percentOf(p.WorldChallengeSuccess, p.WorldTitleChallenges);
  }

  const std::string champ = boxerFullName(champion), chall = boxerFullName(challenger);
  switch (outcome) {
    case Outcome::Win:
      news.push_back("World Heavyweight Champion " + champ + " successfully defended his title against " + chall +
                     " tonight.");
      break;
    case Outcome::Loss:
      news.push_back(chall + " has been crowned the new World Heavyweight Champion after beating defending champion " +
                     champ + " tonight.");
      break;
    case Outcome::Draw:
      news.push_back("World Heavyweight Champion " + champ + " just managed to defend his title against " + chall +
                     " tonight, as the match ended in a draw.");
      break;
  }

  champion.History[1].Note = championKept ? "Title Retained" : "Title Lost";
  challenger.History[1].Note = championKept ? "Title Challenge Failed" : "Title Won";
}

void updateManagerTotals(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot) {
  const Boxer& red = w.boxer[w.redFighter[slot]];
  const Boxer& blue = w.boxer[w.blueFighter[slot]];
  const std::string redName = snapshot.redName();
  const std::string blueName = snapshot.blueName();
  const bool redHis = isPlayers(red), blueHis = isPlayers(blue);
  if (!redHis && !blueHis) return;

  const Outcome outcome = redHis && blueHis ? Outcome::Draw : outcomeFor(redHis ? 1 : 2, result);
  Player& p = w.player;
  ++p.TotalFights;
  switch (outcome) {
    case Outcome::Win: ++p.TotalWins; break;
    case Outcome::Loss: ++p.TotalLosses; break;
    case Outcome::Draw: ++p.TotalDraws; break;
  }
  p.TotalWinPercent = percentOf(p.TotalWins, p.TotalFights);
  p.TotalLossPercent = percentOf(p.TotalLosses, p.TotalFights);
  p.TotalDrawPercent = percentOf(p.TotalDraws, p.TotalFights);

  // With both boxers his, blue is looked at first.
  if (blueHis) takeBestRanking(w, blue, blueName);
  if (redHis) takeBestRanking(w, red, redName);

  if (outcome == Outcome::Win) {
    if (result.winType == "KO") ++p.TotalKOs;
    // Unrounded, as the manager's statistics keep it.
    p.TotalKOPercent = p.TotalKOs / (p.TotalWins / 100.0);
  }
}

}  // namespace gm
