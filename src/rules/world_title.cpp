/*
 * Settles the title side of a finished bout, and does nothing when no title was at stake. It sorts
 * the corners into champion and challenger, then judges everything from the champion's view: the
 * promise after a draw, the manager's counters, the news and the history notes.
 */
#include "rules/world_title.h"

#include <string>

#include "engine/numbers.h"
#include "model/save_table.h"
#include "rules/bout_history.h"
#include "rules/boxer_text.h"
#include "rules/counts.h"

namespace gm {

namespace {

bool isPlayers(const Boxer& b) { return b.PlayerStable == 1; }

}  // namespace

void updateWorldTitle(World& w, int slot, const BoutResult& result, News& news) {
  Boxer& red = w.boxer[w.redFighter[slot]];
  Boxer& blue = w.boxer[w.blueFighter[slot]];
  if (!isWorldTitleFight(red, blue)) return;
  // The champion is recognised by ranking 1, so this must run before the bout moves the rankings.
  const int championCorner = red.Ranking == 1 ? 1 : 2;
  Boxer& champion = championCorner == 1 ? red : blue;
  Boxer& challenger = championCorner == 1 ? blue : red;
  const BoutOutcome outcome = outcomeFor(championCorner, result);
  // A draw leaves the title where it was and counts as a successful defence below.
  const bool championKept = outcome != BoutOutcome::Loss;

  if (outcome == BoutOutcome::Draw) challenger.ContractTitle = challenger.PromiseTitleShot;

  Player& p = w.player;
  // With his title fights at their bound none is counted any more, so his
  // defences and challenges still add up to them. Each count stops at its
  // bound on its own too: a loaded world may hold one there, its fights lower.
  const bool counted = p.WorldTitleFights < countBound;
  // A bout between two of the player's own boxers meets neither this condition nor the next, so it
  // changes no counter.
  if (isPlayers(champion) && !isPlayers(challenger)) {
    if (counted) {
      countUp(p.WorldTitleFights);
      countUp(p.WorldTitleDefences);
      if (championKept) countUp(p.WorldDefencesSuccess);
    }
    p.WorldDefencesSuccessPercent = percentOf(p.WorldDefencesSuccess, p.WorldTitleDefences);
  }
  if (isPlayers(challenger) && !isPlayers(champion)) {
    if (counted) {
      countUp(p.WorldTitleFights);
      countUp(p.WorldTitleChallenges);
      // The outcome is the champion's, so his loss is the challenger's success.
      if (outcome == BoutOutcome::Loss) countUp(p.WorldChallengeSuccess);
    }
    p.WorldChallengeSuccessPercent = percentOf(p.WorldChallengeSuccess, p.WorldTitleChallenges);
  }

  const std::string champ = boxerFullName(champion), chall = boxerFullName(challenger);
  switch (outcome) {
    case BoutOutcome::Win:
      news.push_back("World Heavyweight Champion " + champ + " successfully defended his title against " + chall +
                     " tonight.");
      break;
    case BoutOutcome::Loss:
      news.push_back(chall + " has been crowned the new World Heavyweight Champion after beating defending champion " +
                     champ + " tonight.");
      break;
    case BoutOutcome::Draw:
      news.push_back("World Heavyweight Champion " + champ + " just managed to defend his title against " + chall +
                     " tonight, as the match ended in a draw.");
      break;
  }

  // Entry 1 must already be this bout's, or the notes would land on an earlier fight.
  champion.History[1].Note = championKept ? "Title Retained" : "Title Lost";
  challenger.History[1].Note = championKept ? "Title Challenge Failed" : "Title Won";
}

}  // namespace gm
