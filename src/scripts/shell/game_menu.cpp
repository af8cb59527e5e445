/*
 * Offers loading, saving, quitting and the way back to the hub. Quitting takes two taps: the first
 * swaps the Quit button for a confirmation in the same place, the second saves automatically and
 * leaves through an ad scene.
 */
#include "scripts/shell/game_menu.h"

#include "engine/engine.h"
#include "saves/saves.h"
#include "ui/date_line.h"

namespace gm {

void GameMenuScene::create() {
  auto& bg = view().addImage("images/ralo_bkgnd1.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), game.world, engine().visibleRect());

  const float cx = kCanvasWidth / 2, step = 280, rowY = kCanvasHeight / 2 - 90, backY = kCanvasHeight / 2 + 90;
  buttons_.push_back(addCommandButton(view(), "Load", cx - step, rowY, 1));
  buttons_.push_back(addCommandButton(view(), "Save", cx, rowY, 2));
  buttons_.push_back(addCommandButton(view(), "Quit", cx + step, rowY, 3));
  buttons_.push_back(addCommandButton(view(), "Back", cx, backY, 4));
  // The confirmation takes the place of "Quit", with a smaller label.
  buttons_.push_back(addButton(view(), "images/command_button.png", "Tap here if you're sure you want to quit!",
                               cx + step, rowY, 24, 210, 5));
  // Positions count from 0 and indices from 1, so buttons_[4] is the confirmation with index 5.
  buttons_[4].setVisible(false);
}

void GameMenuScene::willShow() {
  onButtons(*this, buttons_, [this](int index) { command(index); });
}

void GameMenuScene::command(int index) {
  switch (index) {
    case 1: go(scene::loadScreen); break;
    case 2: go(scene::saveScreen); break;
    case 3:
      buttons_[2].setVisible(false);
      buttons_[4].setVisible(true);
      break;
    case 4: go(scene::game); break;
    case 5:
      // The save comes first, while the world is still as the player left it.
      autoSaveGame(game.world, game.clock, game.store);
      // Cleared before the request, so that a state set by the new ad isn't wiped.
      game.handover.adState = "null";
      game.ads.loadInterstitial();
      go(scene::showInterAdQuit);
      break;
    default: break;
  }
}

}  // namespace gm
