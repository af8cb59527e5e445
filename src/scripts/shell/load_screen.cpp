/*
 * Loads one of three slots in two steps: "Load" brings up a confirmation that names the slot, and
 * tapping that restores the game and opens the hub.
 */
#include "scripts/shell/load_screen.h"

#include "engine/engine.h"
#include "saves/saves.h"
#include "ui/date_line.h"

namespace gm {

void LoadScreenScene::create() {
  auto& bg = view().addImage("images/ralo_bkgnd1.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), game.world, engine().visibleRect());
  slots_.build(view(), 3, slotListX, kCanvasHeight / 2);
  buttons_ = addSlotCommands(view(), "Load");
}

void LoadScreenScene::willShow() {
  slots_.choose(1);
  slots_.forget();
  buttons_[0].setVisible(false);
  // The caption names the slot chosen when "Load" was tapped, so another choice withdraws it.
  slots_.onChoose(*this, [this](int) { buttons_[0].setVisible(false); });
  onButtons(*this, buttons_, [this](int index) { command(index); });
}

void LoadScreenScene::didShow() { readLabels(); }

// The slots listed here must match the count of 3 given to build().
void LoadScreenScene::readLabels() { slots_.setLabels(readSlotLabels(game.store, {1, 2, 3})); }

void LoadScreenScene::command(int index) {
  switch (index) {
    case 1:
      if (restoreGame(game.world, game.store, slots_.chosen())) {
        go(scene::game);
      } else {
        // The file went bad or away since the labels were read: show what is there now.
        buttons_[0].setVisible(false);
        readLabels();
      }
      break;
    case 2:
      // A slot without a game gets no confirmation, so case 1 can't be reached from it.
      if (!slots_.exists(slots_.chosen())) break;
      buttons_[0].setLabel("Confirm\n  Load\nSlot " + std::to_string(slots_.chosen()) + "?");
      buttons_[0].setVisible(true);
      break;
    case 3: go(scene::gameMenu); break;
    default: break;
  }
}

}  // namespace gm
