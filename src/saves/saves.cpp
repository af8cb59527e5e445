#include "saves/saves.h"

#include <cstdio>
#include <iostream>

#include "engine/printable.h"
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

struct SlotFile {
  json table;
  World world;
};

// The slot's file with the world it loads as, or nothing: *why is then empty
// when there is no file, else it says why the file is refused.
std::optional<SlotFile> slotFile(const JsonStore& store, int slot, std::string& why) {
  std::optional<json> table = store.load(saveFileName(slot), &why);
  if (!table) return std::nullopt;
  std::string fault;
  std::optional<World> w = worldFromSave(*table, &fault);
  if (!w) {
    why = "is not a valid save (" + fault + ")";
    return std::nullopt;
  }
  return SlotFile{std::move(*table), std::move(*w)};
}

// The same, with one line on stderr for a refused file.
std::optional<SlotFile> validSlot(const JsonStore& store, int slot, const char* consequence) {
  std::string why;
  std::optional<SlotFile> f = slotFile(store, slot, why);
  if (!f && !why.empty()) std::cerr << "glovemont: " << saveFileName(slot) << " " << printable(why) << "; " << consequence << "\n";
  return f;
}

// "damaged-20231114-221320": the moment a refused file was kept aside.
std::string keptStamp(const Clock& clock) {
  const LocalTime t = clock.localTime();
  char buf[48];
  std::snprintf(buf, sizeof buf, "damaged-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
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
  const std::string name = saveFileName(slot);
  // A file the load refuses shows as an empty slot, yet may be a game that a
  // disk fault or a later version left: it is kept, not saved over.
  std::string why;
  const bool refused = !slotFile(store, slot, why) && !why.empty();
  const KeepOld keep{name + "." + keptStamp(clock), why};
  return store.save(saveTable(w, clock.localTime()), name, refused ? &keep : nullptr);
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
    if (std::optional<SlotFile> f = validSlot(store, n, "the slot counts as empty")) {
      const json& s = f->table;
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
  std::optional<SlotFile> f = validSlot(store, slot, "nothing was loaded");
  if (!f) return false;
  w = std::move(f->world);
  return true;
}

}  // namespace gm
