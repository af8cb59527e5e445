#pragma once
#include <functional>
#include <vector>

#include "engine/display.h"
#include "engine/scene.h"
#include "saves/saves.h"
#include "ui/button.h"

namespace gm {

// The save slots of the save and load screens, one below another, slot 1 at
// the top: each an image for the chosen slot and one for the others at the
// same place, with the slot's label over them. Only a slot that is not
// chosen reacts to a touch.
class SlotList {
 public:
  SlotList() = default;
  void build(Group& g, int count, float x, float centreY);

  // Makes a slot the chosen one: images and label colours follow.
  void choose(int slot);
  int chosen() const { return chosen_; }

  // Every slot back to not existing (its label unread).
  void forget();
  void setLabels(const std::vector<SlotLabel>& labels);
  bool exists(int slot) const;
  int count() const { return static_cast<int>(slots_.size()); }

  // Called with a slot that is not chosen when it is touched, after it has become the chosen one.
  void onChoose(Scene& owner, std::function<void(int slot)> fn);

 private:
  struct Slot {
    Image* selected = nullptr;
    Image* deselected = nullptr;
    Text* label = nullptr;
    bool exists = false;
  };
  std::vector<Slot> slots_;
  int chosen_ = 1;
};

// Where the column of command buttons beside the slots stands.
constexpr float slotListX = 470;
constexpr float slotColumnX = 1010;
constexpr float slotStep = 200;

// The column of the save and load screens: the confirmation (hidden until
// asked for), the action and "Back", with indexes 1, 2 and 3.
std::vector<Button> addSlotCommands(Group& g, const std::string& action);

}  // namespace gm
