#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "model/world.h"

namespace gm {

// The longest text a save may hold in each kind of field, in bytes: a first
// name or surname, a full name (a history entry's opponent, a record holder,
// the manager's best boxer), and a history note. Longer texts, and texts with
// control characters, are refused: no screen has room for them.
constexpr std::size_t nameBound = 24;
constexpr std::size_t fullNameBound = 2 * nameBound + 1;
constexpr std::size_t noteBound = 32;

// The bounds a save's dates and counts are loaded within. Each lies far
// beyond what any real game reaches (fifty game years make a few thousand
// bouts), and together they keep every sum and product the rules form over
// loaded values inside an int, so no loaded value can overflow later:
// - game years run from the first game's 2015 to 9999, and every dated field
//   is 0 (unset) or a game year;
// - a birth year is one that a boxer created in those years is given, and an
//   age one that he can reach by the last of them;
// - a count of bouts, wins, streaks, bookings or title fights is at most ten
//   million, above the under 160 bouts a year that even the manager's three
//   boxers fight, to the last game year; three counts summed, or one count a
//   hundred times over, stay far below the int's 2147483647;
// - a sum of purse shares (ContractPurse) is at most a hundred per bout;
//   a world record holds at most a count of bouts fought (three counts);
// - an age record holds 0..11 months and 0..30 days, all that the age rule
//   counts (the youngest record's start value aside).
constexpr int firstGameYear = 2015;
constexpr int lastGameYear = 9999;
constexpr int firstBirthYear = firstGameYear - newBoxerMostYearsBorn;
constexpr int lastBirthYear = lastGameYear - newBoxerLeastYearsBorn;
constexpr int youngestAge = newBoxerLeastYearsBorn - 1;
constexpr int oldestAge = lastGameYear - firstBirthYear;
constexpr int countBound = 10'000'000;
constexpr int purseSumBound = 100 * countBound;
constexpr int recordBound = 3 * countBound;
constexpr int ageMonthsBound = 11;
constexpr int ageDaysBound = 30;

// The save table: the 17 saved globals under their own names and the moment
// of saving in six more keys (hour, minute and second below 10 as "00".."09").
nlohmann::json saveTable(const World& w, const LocalTime& savedAt = LocalTime{});

// Reads a whole save table. Every key, kind, size and range is checked, and
// the ranking table must be the inverse of the boxers' rankings; on the first
// fault the result is empty and *why (when given) names the fault. Nothing is
// assigned anywhere until the whole table has passed.
std::optional<World> worldFromSaveTable(const nlohmann::json& table, std::string* why = nullptr);

// The fields of a world in memory whose values lie outside what a save table
// accepts, one text each ("boxer[3].Energy is 120, outside 0..100").
std::vector<std::string> fieldRangeFaults(const World& w);

}  // namespace gm
