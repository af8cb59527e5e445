/*
 * Offers two buttons, made in create and given their handler in willShow, where the index passed
 * at creation selects the next scene.
 */
#include "scripts/shell/start.h"

namespace gm {

namespace {
constexpr int newGameButton = 1, loadGameButton = 2;
}

void StartScene::create() {
  game.handover.previousScreen = PreviousScreen::Start;
  auto& bg = view().addImage("images/start_background.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  // Side by side near the bottom right of what the display shows.
  const Rect v = engine().visibleRect();
  const float y = v.bottom() - 40 - 30;
  // Half the button's width of 115 and a margin of 40; the other button, 135 further left, leaves
  // a gap of 20.
  const float loadX = v.right() - 57.5f - 40;
  buttons_.push_back(addButton(view(), "images/button_115x80.png", "New\nGame", loadX - 135, y, 28, 105, newGameButton));
  buttons_.push_back(
      addButton(view(), "images/button_115x80.png", "Load\nGame", loadX, y, 28, 105, loadGameButton));
}

void StartScene::willShow() {
  onButtons(*this, buttons_, [this](int index) {
    if (index == newGameButton) go(scene::intro);
    else if (index == loadGameButton) go(scene::startLoadGame);
  });
}

}  // namespace gm
