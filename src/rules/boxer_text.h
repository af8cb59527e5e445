#pragma once
#include <array>
#include <string>

#include "model/boxer.h"

namespace gm {

// The word for a morale value 0..6; "Null" for anything else, a fraction included.
std::string moraleWord(double morale);

// "7. John Smith": ranking, a point, first name and surname. Never the champion mark.
std::string formatBoxerName(const Boxer& b);

// "First Surname", as the news, the dialogues and the lists name a boxer.
std::string boxerFullName(const Boxer& b);

// "W12(8)-L2(1)-D1": wins (by knockout), losses (by knockout), draws.
std::string formatFightRecord(const Boxer& b);

// "Born 9.11.1990 (Age 24). W12(8)-L2(1)-D1".
std::string formatBornLine(const Boxer& b);

// The mark a list puts after the champion's surname.
inline constexpr const char* championMark = " (c)";
// " (c)" for the boxer ranked 1, else nothing.
std::string championMarkFor(const Boxer& b);

// A whole-number percentage as shown: 12.5 -> "13%", 87.49 -> "87%".
std::string percentText(double percent);

// The physical condition as shown: `Energy` rounded, halves upwards, then "%".
std::string conditionText(const Boxer& b);

// The seven columns of a fight history row: date, result, opponent, by,
// round, time, note. An entry without a bout shows its empty values.
constexpr int historyColumns = 7;
std::array<std::string, historyColumns> historyRowTexts(const HistoryEntry& e);

}  // namespace gm
