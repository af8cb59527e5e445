#pragma once
#include <string>

#include "model/boxer.h"

namespace gm::testing {

// A full history of five bouts, with the longest texts a row can hold: a
// knock-out at 2:05, a points win, a title note, a long opponent's name.
inline void giveFullHistory(Boxer& b) {
  HistoryEntry ko;
  ko.Opponent = "Dean Rourke", ko.WinLoss = "Win", ko.ResultType = "KO", ko.Round = 4, ko.Mins = 2;
  ko.Secs = std::string("05"), ko.Note = "Title Won", ko.Day = 25, ko.Month = 4, ko.Year = 2015;
  HistoryEntry pts = ko;
  pts.Opponent = "Luis Ortega", pts.ResultType = "Pts", pts.Round = 10, pts.Mins = 3, pts.Secs = std::string("00");
  pts.Note = "-", pts.Day = 18;
  HistoryEntry loss = pts;
  loss.Opponent = "Bartholomew Featherstonehaugh", loss.WinLoss = "Loss", loss.ResultType = "TKO", loss.Round = 9;
  loss.Mins = 1, loss.Secs = 47, loss.Note = "Title Challenge Failed", loss.Month = 3;
  b.History[1] = ko;
  b.History[2] = pts;
  b.History[3] = loss;
  b.History[4] = pts;
  b.History[5] = loss;
}

}  // namespace gm::testing
