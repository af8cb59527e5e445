#pragma once
// What every fuzz target asks of the loader: an input is refused, or it gives
// a world that keeps the rules of a loaded world and saves back as itself.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

// Two tables that dump to the same text: the same members and values, each
// number of the same kind (a whole number signed or not, a real to the bit).
inline bool sameText(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number_integer() && b.is_number_integer()) return a == b;
  if (a.type() != b.type()) return false;
  if (a.is_number_float()) {
    const double x = a.get<double>(), y = b.get<double>();
    return x == y && std::signbit(x) == std::signbit(y);
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!sameText(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !sameText(*it, *other)) return false;
    }
    return true;
  }
  return a == b;
}

// Loads a table as the game does. An accepted world must keep the rules of a
// loaded world, and save to a table that loads back as the same world (and so,
// the save being a function of the world, saves again to the same bytes).
// When the input was written in the game's own form, its save is the very
// same text (gameText), or a table that dumps to it (gameTable). Returns
// whether the table was accepted.
inline bool checkLoad(const nlohmann::json& table, std::optional<std::string_view> gameText, bool gameTable = false) {
  std::string why;
  std::optional<World> w = worldFromSave(table, &why);
  if (!w) {
    if (why.empty()) broken("a table was refused without a reason");
    return false;
  }
  if (auto faults = checkWorld(*w, WorldRules::loaded); !faults.empty()) broken("accepted, yet " + faults.front());
  nlohmann::json out = saveTable(*w, momentOf(table));
  if (gameText || gameTable) {
    // The moment of saving comes from the clock, not the world: keep the input's.
    for (const char* k : {"actualYear", "actualMonth", "actualDay", "actualHour", "actualMins", "actualSecs"})
      out[k] = table[k];
    if (gameText ? out.dump() != *gameText : !sameText(out, table))
      broken("an accepted save in the game's own form saves back changed");
    return true;
  }
  std::optional<World> again = worldFromSave(nlohmann::json::parse(out.dump()), &why);
  if (!again) broken("an accepted world saves to a table that is refused: " + why);
  if (!(*again == *w)) broken("an accepted world does not load back as itself");
  return true;
}

}  // namespace gm::fuzz
