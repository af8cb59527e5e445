/*
 * Builds the short texts that describe a boxer, each from the values it is passed and without
 * changing them. The longer texts are put together from the shorter ones: the born line ends with
 * the fight record, and the condition goes through the percentage text.
 */
#include "rules/boxer_text.h"

#include <cmath>

#include "rules/dates.h"
#include "engine/numbers.h"

namespace gm {

std::string moraleWord(double morale) {
  static const char* const words[] = {"Very Unhappy", "Unhappy", "Disappointed", "Satisfied",
                                      "Optimistic",   "Happy",   "Very Happy"};
  // NaN fails both comparisons, so the negated test sends it to "Null" as well. Both tests must
  // come before the cast, whose result is used as an index.
  if (!(morale >= 0 && morale <= 6) || morale != std::floor(morale)) return "Null";
  return words[static_cast<int>(morale)];
}

std::string formatBoxerName(const Boxer& b) {
  return std::to_string(b.Ranking) + ". " + boxerFullName(b);
}

std::string boxerFullName(const Boxer& b) { return b.FirstName + " " + b.Surname; }

std::string formatFightRecord(const Boxer& b) {
  std::string s = "W";
  s += std::to_string(b.Wins) + "(" + std::to_string(b.KOs) + ")-L" + std::to_string(b.Losses) + "(" +
       std::to_string(b.KOLosses) + ")-D" + std::to_string(b.Draws);
  return s;
}

std::string formatBornLine(const Boxer& b) {
  return "Born " + dottedDate(b.BirthDay, b.BirthMonth, b.BirthYear) + " (Age " + std::to_string(b.Age) + "). " +
         formatFightRecord(b);
}

std::string championMarkFor(const Boxer& b) { return b.Ranking == 1 ? championMark : ""; }

std::string percentText(double percent) { return formatNumber(static_cast<double>(roundHalfUp(percent))) + "%"; }

std::string conditionText(const Boxer& b) { return percentText(b.Energy); }

// A value left out here would still compile and leave the last column empty.
std::array<std::string, historyColumns> historyRowTexts(const HistoryEntry& e) {
  return {dottedDate(e.Day, e.Month, e.Year),
          e.WinLoss,
          e.Opponent,
          e.ResultType,
          std::to_string(e.Round),
          std::to_string(e.Mins) + ":" + shownText(e.Secs),
          e.Note};
}

}  // namespace gm
