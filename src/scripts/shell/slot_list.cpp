/*
 * Builds the column of save slots and the command buttons beside it. Each slot has two images at
 * one place, and choosing flips which of them is visible. The touch handlers hang on images made
 * by build and capture the list itself, so build comes before onChoose and the list must outlive
 * the handlers.
 */
#include "scripts/shell/slot_list.h"

#include "ui/colours.h"

namespace gm {

namespace {
constexpr Color unchosenGrey{0.7f, 0.7f, 0.7f};
}

void SlotList::build(Group& g, int count, float x, float centreY) {
  slots_.clear();
  for (int n = 1; n <= count; ++n) {
    // Centres the column on centreY: 3 slots stand at -200, 0 and 200 from it, 4 would stand at
    // -300, -100, 100 and 300.
    const float y = centreY + (n - (count + 1) / 2.0f) * slotStep;
    Slot s;
    s.selected = &g.addImage("images/file_slot_button_selected.png");
    s.deselected = &g.addImage("images/file_slot_button_deselected.png");
    for (Image* img : {s.selected, s.deselected}) {
      img->setPosition(x, y);
      img->index = n;
    }
    s.label = &g.addText("", x, y, 30, 600, Align::Center);
    // Tools and tests find a slot by its label.
    s.selected->label = s.label;
    s.deselected->label = s.label;
    slots_.push_back(s);
  }
  choose(1);
}

void SlotList::choose(int slot) {
  // A number outside 1 to count is stored as well, and then every slot is drawn as not chosen.
  chosen_ = slot;
  for (int n = 1; n <= count(); ++n) {
    Slot& s = slots_[n - 1];
    const bool on = n == slot;
    s.selected->visible = on;
    s.deselected->visible = !on;
    s.label->setColor(on ? textColourWhite : unchosenGrey);
  }
}

void SlotList::forget() {
  for (auto& s : slots_) s.exists = false;
}

void SlotList::setLabels(const std::vector<SlotLabel>& labels) {
  for (const SlotLabel& l : labels) {
    // Slots that the list does not mention keep their text and their exists flag.
    if (l.slot < 1 || l.slot > count()) continue;
    Slot& s = slots_[l.slot - 1];
    s.label->setText(l.text);
    s.exists = l.exists;
  }
}

bool SlotList::exists(int slot) const { return slot >= 1 && slot <= count() && slots_[slot - 1].exists; }

void SlotList::onChoose(Scene& owner, std::function<void(int)> fn) {
  for (auto& s : slots_) {
    // Only the image of a slot that is not chosen is ever shown with a handler.
    owner.onTouch(*s.deselected, [this, fn](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began && e.index != chosen_) {
        choose(e.index);
        fn(e.index);
      }
      return true;
    });
  }
}

std::vector<Button> addSlotCommands(Group& g, const std::string& action) {
  const float cy = kCanvasHeight / 2;
  std::vector<Button> buttons;
  // Three lines at the command size would stand over the button's edges.
  buttons.push_back(addButton(g, "images/command_button.png", "", slotColumnX, cy - slotStep, 30, 180, 1));
  buttons.push_back(addCommandButton(g, action, slotColumnX, cy, 2));
  buttons.push_back(addCommandButton(g, "Back", slotColumnX, cy + slotStep, 3));
  buttons[0].setVisible(false);
  return buttons;
}

}  // namespace gm
