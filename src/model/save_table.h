#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "model/world.h"

namespace gm {

// The save table: the 17 saved globals under their own names and the moment
// of saving in six more keys (hour, minute and second below 10 as "00".."09").
nlohmann::json saveTable(const World& w, const LocalTime& savedAt = LocalTime{});

// Reads a whole save table. Every key, kind, size and range is checked, and
// the ranking table must be the inverse of the boxers' rankings; on the first
// fault the result is empty and *why (when given) names the fault. Nothing is
// assigned anywhere until the whole table has passed.
std::optional<World> worldFromSaveTable(const nlohmann::json& table, std::string* why = nullptr);

}  // namespace gm
