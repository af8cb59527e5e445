/*
 * Saves the running game in two taps: "Save" brings up a confirmation naming the chosen slot, and
 * a tap on that writes. The slot labels are read from the store once the screen has been shown and
 * again after each attempt, successful or not.
 */
#include "scripts/shell/save_screen.h"

#include "engine/engine.h"
#include "saves/saves.h"
#include "ui/date_line.h"

namespace gm {

std::string saveFailedText(int slot) {
  const std::string n = std::to_string(slot);
  return "I'm sorry, I couldn't save the game to slot " + n + ". Slot " + n + " is just as it was before.";
}

void SaveScreenScene::create() {
  auto& bg = view().addImage("images/ralo_bkgnd1.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), game.world, engine().visibleRect());
  slots_.build(view(), 2, slotListX, kCanvasHeight / 2);
  buttons_ = addSlotCommands(view(), "Save");
  notice_ = addDialogueLayer(view(), Speaker::Assistant, engine().visibleRect(), noticeLayer_);
}

void SaveScreenScene::willShow() {
  slots_.choose(1);
  buttons_[0].setVisible(false);
  // The confirmation names the slot chosen when it was asked for, but the write takes the slot
  // chosen when it is tapped; hiding it on a change keeps the two the same.
  slots_.onChoose(*this, [this](int) { buttons_[0].setVisible(false); });
  onButtons(*this, buttons_, [this](int index) { command(index); });
  whenTapped(*notice_.background, [this] { noticeLayer_->visible = false; });
}

void SaveScreenScene::didShow() { readLabels(); }

// These numbers must match the two slots built in create.
void SaveScreenScene::readLabels() { slots_.setLabels(readSlotLabels(game.store, {1, 2})); }

void SaveScreenScene::command(int index) {
  switch (index) {
    case 1: {
      const int slot = slots_.chosen();
      const bool saved = saveGameToSlot(game.world, game.clock, game.store, slot);
      readLabels();
      buttons_[0].setVisible(false);
      // The labels alone would show the old save as if it were the new one.
      if (!saved) {
        notice_.text->setText(saveFailedText(slot));
        noticeLayer_->visible = true;
      }
      break;
    }
    case 2:
      // With slot 2 chosen, the label ends in "Slot 2?".
      buttons_[0].setLabel("Confirm\n  Save\nSlot " + std::to_string(slots_.chosen()) + "?");
      buttons_[0].setVisible(true);
      break;
    case 3: go(scene::gameMenu); break;
    default: break;
  }
}

}  // namespace gm
