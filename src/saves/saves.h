#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/store.h"
#include "model/world.h"

namespace gm {

constexpr int autoSaveSlot = 3;

// A save table as a world: its shape checked by the save table, then the
// rules every loaded world must keep (no boxer in two bouts, the bout counts
// and event dates in agreement, ...). Nothing, with the first fault in *why.
std::optional<World> worldFromSave(const nlohmann::json& table, std::string* why = nullptr);

// "boxingGameSaveTable1.json", "boxingGameSaveTable2.json", "boxingGameSaveTableAuto.json".
std::string saveFileName(int slot);

// Write the save table to a slot's file, through a temporary file renamed
// over the old one; false (with the reason on stderr) when it could not be
// written, the previous file then untouched. A file there that the load
// refuses is first kept beside it, as "<file>.damaged-<date>-<time>" (with
// "-2", "-3", ... when that is taken), and one line on stderr names it.
bool saveGameToSlot(const World& w, const Clock& clock, JsonStore& store, int slot);
bool autoSaveGame(const World& w, const Clock& clock, JsonStore& store);

struct SlotLabel {
  int slot = 0;
  bool exists = false;  // a valid save table is there and may be loaded
  std::string text;     // "SLOT 1 - EMPTY", or the heading, game date and moment of saving
};

// Labels of the given slots, in the order given. A file that is not a whole,
// valid save table shows as empty.
std::vector<SlotLabel> readSlotLabels(const JsonStore& store, const std::vector<int>& slots);

// Replaces the 17 saved globals with those of the slot's file. Nothing in
// memory changes unless the whole file is valid; false then.
bool restoreGame(World& w, const JsonStore& store, int slot);

}  // namespace gm
