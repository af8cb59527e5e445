/*
 * Keeps the boxers' bout histories and reads a result from either corner's side. pushBoutHistory
 * fixes the timing of a points bout, then writes two mirrored entries through pushEntry.
 * boutSnapshot records names and rankings for the bookkeeping that follows the bout.
 */
#include "rules/bout_history.h"

#include "model/boxer.h"
#include "rules/boxer_text.h"

namespace gm {

namespace {

void pushEntry(Boxer& b, const Boxer& other, const BoutResult& r, const char* winLoss, int day, int month, int year) {
  // Works from the oldest end, so an entry is read before it is overwritten; the one at
  // historyLength drops out.
  for (int i = historyLength; i > 1; --i) b.History[i] = b.History[i - 1];
  b.History[1] = HistoryEntry{.Opponent = boxerFullName(other),
                              .WinLoss = winLoss,
                              .ResultType = r.winType,
                              .Round = r.fightRound,
                              .Mins = r.roundMins,
                              .Secs = clockField(r.roundSecs),
                              .Note = "-",
                              .Day = day,
                              .Month = month,
                              .Year = year};
}

}  // namespace

void pushBoutHistory(Boxer& red, Boxer& blue, BoutResult& r, int day, int month, int year) {
  // Must precede the entries, since both take their round and time from r.
  if (r.winType == "Pts") {
    r.fightRound = 10;
    r.roundMins = 3;
    r.roundSecs = 0;
  }
  // In a draw red fills the winner's part, which settles only the order of writing.
  const bool blueWon = r.matchWinner == 2;
  Boxer& winner = blueWon ? blue : red;
  Boxer& loser = blueWon ? red : blue;
  const bool draw = r.matchWinner == 0;
  pushEntry(winner, loser, r, draw ? "Draw" : "Win", day, month, year);
  pushEntry(loser, winner, r, draw ? "Draw" : "Loss", day, month, year);
}

BoutOutcome outcomeFor(int corner, const BoutResult& r) {
  if (r.matchWinner != 1 && r.matchWinner != 2) return BoutOutcome::Draw;
  return r.matchWinner == corner ? BoutOutcome::Win : BoutOutcome::Loss;
}

bool isWorldTitleFight(const Boxer& red, const Boxer& blue) { return red.Ranking == 1 || blue.Ranking == 1; }

// Both corners must hold boxers, as their licences are used directly as indexes.
BoutSnapshot boutSnapshot(const World& w, int slot) {
  const Boxer& red = w.boxer[w.redFighter[slot]];
  const Boxer& blue = w.boxer[w.blueFighter[slot]];
  return BoutSnapshot{red.FirstName, red.Surname, blue.FirstName, blue.Surname, red.Ranking, blue.Ranking};
}

}  // namespace gm
