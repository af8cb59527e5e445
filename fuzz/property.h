#pragma once
// What every fuzz target asks of the loader: an input is refused, or it gives
// a world that keeps the rules of a loaded world and saves back as itself.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "model/save_table.h"
#include "rules/check_world.h"
#include "saves/saves.h"

namespace gm::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

// The text of a JSON file as the store reads it, or nothing.
inline std::optional<nlohmann::json> parsed(const uint8_t* data, size_t size) {
  nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// The moment of saving of an accepted table, as the clock gave it.
inline LocalTime momentOf(const nlohmann::json& t) {
  auto field = [&](const char* k) {
    const nlohmann::json& v = t.at(k);
    return v.is_string() ? std::stoi(v.get<std::string>()) : static_cast<int>(v.get<double>());
  };
  return {field("actualYear"), field("actualMonth"), field("actualDay"),
          field("actualHour"), field("actualMins"), field("actualSecs")};
}

// Loads a table as the game does. An accepted world must keep the rules of a
// loaded world, save to a table that loads back as the same world, and save
// again to the very same bytes. Returns the saved text, or nothing when the
// table was refused.
inline std::optional<std::string> checkLoad(const nlohmann::json& table) {
  std::string why;
  std::optional<World> w = worldFromSave(table, &why);
  if (!w) {
    if (why.empty()) broken("a table was refused without a reason");
    return std::nullopt;
  }
  if (auto faults = checkWorld(*w, WorldRules::loaded); !faults.empty()) broken("accepted, yet " + faults.front());
  const LocalTime at = momentOf(table);
  const std::string saved = saveTable(*w, at).dump();
  std::optional<World> again = worldFromSave(nlohmann::json::parse(saved), &why);
  if (!again) broken("an accepted world saves to a table that is refused: " + why);
  if (!(*again == *w)) broken("an accepted world does not load back as itself");
  if (saveTable(*again, at).dump() != saved) broken("an accepted world does not save back byte for byte");
  return saved;
}

}  // namespace gm::fuzz
