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
