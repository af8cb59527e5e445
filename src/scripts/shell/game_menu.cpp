#include "scripts/shell/game_menu.h"

#include "engine/engine.h"
#include "saves/saves.h"
#include "ui/date_line.h"

namespace gm {

const char* const quitUnsavedText =
    "I'm sorry, I couldn't save the game before you go. If you quit now, everything since your last save will be "
    "lost.";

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
  buttons_[4].setVisible(false);

  // Over the whole menu. The choice stands on the panel's own calm face at
  // its right end, "Back" lowest, and her words wrap short of it: above the
  // panel the office's shelves and plant would show between the buttons.
  const Rect v = engine().visibleRect();
  unsaved_ = addDialogueLayer(view(), Speaker::Assistant, v, unsavedLayer_);
  unsaved_.text->setText(quitUnsavedText);
  const float margin = 12, buttonW = 240, buttonH = 110;  // a command button's size
  const float choiceX = v.right() - margin - buttonW / 2, choiceBackY = v.bottom() - margin - buttonH / 2;
  unsavedChoices_.push_back(
      addCommandButton(*unsavedLayer_, "Quit\nAnyway", choiceX, choiceBackY - buttonH - margin, 1));
  unsavedChoices_.push_back(addCommandButton(*unsavedLayer_, "Back", choiceX, choiceBackY, 2));
  const float textRight = choiceX - buttonW / 2 - 2 * margin;
  unsaved_.text->setWrapWidth(static_cast<int>(textRight - unsaved_.text->x));
}

void GameMenuScene::willShow() {
  onButtons(*this, buttons_, [this](int index) { command(index); });
  // "Back" leaves the menu as it stood, the quit confirmation still up, so
  // the player may save to a manual slot or try the quit again.
  onButtons(*this, unsavedChoices_, [this](int index) {
    if (index == 1) quit();
    else unsavedLayer_->visible = false;
  });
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
      if (autoSaveGame(game.world, game.clock, game.store)) quit();
      else unsavedLayer_->visible = true;
      break;
    default: break;
  }
}

void GameMenuScene::quit() {
  game.handover.adState = "null";
  game.ads.loadInterstitial();
  go(scene::showInterAdQuit);
}

}  // namespace gm
