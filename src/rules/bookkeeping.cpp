/*
 * Carries a finished bout into the two boxers' records, the ranking table and their contracts.
 * applyBoutResult runs the sequence: records first, then the world record, title and manager
 * helpers with the ranking move after a win, and both contracts last, when Ranking already holds
 * the new place. Each step works on the same World and sees what earlier ones wrote; the rankings
 * from before the bout come from the snapshot. The two functions that take a bout slot ask
 * tonightsBoutFault first and change nothing when it reports a fault.
 */
#include "rules/bookkeeping.h"

#include <iostream>

#include "rules/contract_end.h"
#include "rules/counts.h"
#include "rules/manager_totals.h"
#include "rules/morale.h"
#include "rules/schedule.h"
#include "rules/tonights_bout.h"
#include "rules/world_records.h"
#include "rules/world_title.h"

namespace gm {

namespace {

void recordWin(Boxer& winner, Boxer& loser, const std::string& winType) {
  countUp(winner.Wins);
  if (winType == "KO" || winType == "TKO") {
    countUp(winner.KOs);
    countUp(loser.KOLosses);
  }
  countUp(winner.WinStreak);
  winner.LossStreak = 0;
  // The streak is already raised here, so going from 1 to 2 is the first step that lifts
  // EmotionRecord; a single win does not.
  if (winner.WinStreak >= 2) {
    ++winner.EmotionRecord;
    clampMorale(winner, &Boxer::EmotionRecord);
  }
  countUp(loser.Losses);
  countUp(loser.LossStreak);
  loser.WinStreak = 0;
  if (loser.LossStreak >= 2) {
    --loser.EmotionRecord;
    clampMorale(loser, &Boxer::EmotionRecord);
  }
}

void recordDraw(Boxer& b) {
  countUp(b.Draws);
  b.WinStreak = 0;
  b.LossStreak = 0;
}

}  // namespace

void resetFightConditions(World& w, int slot) {
  if (!tonightsBoutFault(w, slot).empty()) return;
  for (int licence : {w.redFighter[slot], w.blueFighter[slot]}) {
    Boxer& b = w.boxer[licence];
    b.KOCondition = 100;
    b.CutCondition = 100;
    b.BruiseCondition = 100;
  }
}

void applyRankingMove(World& w, int winner, int loser, int winnerRank, int loserRank) {
  // The range is tested first, so a rank outside the table never indexes rankingSlot.
  auto holds = [&w](int rank, int licence) {
    return rank >= 1 && rank <= totalBoxers && w.rankingSlot[rank] == licence;
  };
  if (!holds(winnerRank, winner) || !holds(loserRank, loser)) {
    // A move on rankings the table does not hold would lose a boxer from it.
    std::cerr << "ranking move: the table does not hold " << winner << " at " << winnerRank << " and " << loser
              << " at " << loserRank << "; their own rankings are used\n";
    winnerRank = w.boxer[winner].Ranking;
    loserRank = w.boxer[loser].Ranking;
    // If the boxers' own rankings disagree with the table too, nothing moves.
    if (!holds(winnerRank, winner) || !holds(loserRank, loser)) return;
  }
  if (winnerRank <= loserRank) return;
  // Upwards from the winner's old place, so each slot is read before it is overwritten.
  for (int modRank = winnerRank - 1; modRank >= loserRank; --modRank) {
    const int l = w.rankingSlot[modRank];
    ++w.boxer[l].Ranking;
    w.rankingSlot[modRank + 1] = l;
  }
  // With the winner at 5 and the loser at 2, the boxers at 4, 3 and 2 have gone to 5, 4 and 3, so
  // place 2 is free for the winner.
  w.boxer[winner].Ranking = loserRank;
  w.rankingSlot[loserRank] = winner;
}

void settleContractAfterBout(Boxer& b) {
  // Counted first, because the purse is read from the booking that clearNextFight clears.
  countUp(b.ContractPurse, b.NextFightPurse, purseSumBound);
  clearNextFight(b);
  if (b.Ranking < b.HighestRank) b.HighestRank = b.Ranking;
  countUp(b.ContractFights);
  // This bout is already counted: with PromiseFights 3, the third bout takes ContractFights from 2
  // to 3 and has the contract judged.
  if (b.ContractFights >= b.PromiseFights) evaluateContractEnd(b);
}

void applyBoutResult(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot, News& news) {
  if (const std::string fault = tonightsBoutFault(w, slot); !fault.empty()) {
    std::cerr << "bout bookkeeping skipped: " << fault << "\n";
    return;
  }
  const int redLicence = w.redFighter[slot], blueLicence = w.blueFighter[slot];
  Boxer& red = w.boxer[redLicence];
  Boxer& blue = w.boxer[blueLicence];
  auto overall = [&] {
    red.EmotionOverall = overallMorale(red);
    blue.EmotionOverall = overallMorale(blue);
  };

  if (result.matchWinner == 1 || result.matchWinner == 2) {
    const bool redWon = result.matchWinner == 1;
    Boxer& winner = redWon ? red : blue;
    Boxer& loser = redWon ? blue : red;
    recordWin(winner, loser, result.winType);
    updateWorldRecords(w, slot, result, snapshot, news);
    overall();
    updateWorldTitle(w, slot, result, news);
    applyRankingMove(w, redWon ? redLicence : blueLicence, redWon ? blueLicence : redLicence,
                     redWon ? snapshot.redRank : snapshot.blueRank, redWon ? snapshot.blueRank : snapshot.redRank);
    updateManagerTotals(w, slot, result, snapshot);
  } else {
    // A matchWinner other than 1 or 2 lands here as a draw, and no ranking moves.
    recordDraw(red);
    recordDraw(blue);
    updateManagerTotals(w, slot, result, snapshot);
    updateWorldRecords(w, slot, result, snapshot, news);
    overall();
    updateWorldTitle(w, slot, result, news);
  }

  red.MatchBooked = 0;
  blue.MatchBooked = 0;
  settleContractAfterBout(red);
  settleContractAfterBout(blue);
}

}  // namespace gm
