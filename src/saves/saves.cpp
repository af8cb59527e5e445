#include "saves/saves.h"

#include <iostream>

#include "model/number_or_text.h"
#include "model/save_table.h"
#include "rules/check_world.h"
#include "rules/dates.h"

namespace gm {

using nlohmann::json;

namespace {

// The label's moment: numbers in plain digits, texts as saved.
std::string shown(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  return std::to_string(v.get<long long>());
}

std::optional<json> validTable(const JsonStore& store, int slot) {
  const std::string name = saveFileName(slot);
  std::optional<json> table = store.load(name);
  if (!table) return std::nullopt;
  std::string why;
  if (!worldFromSave(*table, &why)) {
    std::cerr << "glovemont: " << name << " is not a valid save (" << why << "); the slot counts as empty\n";
    return std::nullopt;
  }
  return table;
}

}  // namespace

std::optional<World> worldFromSave(const json& table, std::string* why) {
  std::optional<World> w = worldFromSaveTable(table, why);
  if (!w) return w;
  const std::vector<std::string> faults = checkWorld(*w, WorldRules::loaded);
  if (faults.empty()) return w;
  if (why) *why = faults.front();
  return std::nullopt;
}

std::string saveFileName(int slot) {
  if (slot == autoSaveSlot) return "boxingGameSaveTableAuto.json";
  return "boxingGameSaveTable" + std::to_string(slot) + ".json";
}

bool saveGameToSlot(const World& w, const Clock& clock, JsonStore& store, int slot) {
  return store.save(saveTable(w, clock.localTime()), saveFileName(slot));
}

bool autoSaveGame(const World& w, const Clock& clock, JsonStore& store) {
  return saveGameToSlot(w, clock, store, autoSaveSlot);
}

std::vector<SlotLabel> readSlotLabels(const JsonStore& store, const std::vector<int>& slots) {
  std::vector<SlotLabel> labels;
  for (int n : slots) {
    SlotLabel label;
    label.slot = n;
    const std::string number = std::to_string(n);
    if (std::optional<json> t = validTable(store, n)) {
      const json& s = *t;
      label.exists = true;
      label.text = "SLOT " + number + (n == autoSaveSlot ? " - AUTO SAVE" : " - MANUAL SAVE") + "\nGame Date: " +
                   s["dayText"].get<std::string>() + " " +
                   dottedDate(static_cast<int>(s["day"].get<double>()), static_cast<int>(s["month"].get<double>()),
                              static_cast<int>(s["year"].get<double>())) +
                   "\nDate Saved: " + shown(s["actualDay"]) + "." + shown(s["actualMonth"]) + "." +
                   shown(s["actualYear"]) + " " + shown(s["actualHour"]) + ":" + shown(s["actualMins"]) + ":" +
                   shown(s["actualSecs"]);
    } else {
      label.text = "SLOT " + number + " - EMPTY";
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

bool restoreGame(World& w, const JsonStore& store, int slot) {
  const std::string name = saveFileName(slot);
  std::optional<json> table = store.load(name);
  if (!table) return false;
  std::string why;
  std::optional<World> loaded = worldFromSave(*table, &why);
  if (!loaded) {
    std::cerr << "glovemont: " << name << " is not a valid save (" << why << "); nothing was loaded\n";
    return false;
  }
  w = std::move(*loaded);
  return true;
}

}  // namespace gm
