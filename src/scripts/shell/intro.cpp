#include "scripts/shell/intro.h"

namespace gm {

std::string IntroScene::message() {
  return "Welcome. I'm Delia, your personal assistant. There will now be a brief delay whilst the game world is "
         "created. Please tap to continue.";
}

void IntroScene::willShow() {
  DialogueScene::willShow();
  game.analytics.log("New Game Started");
}

void IntroScene::onTap() {
  // A second tap before the set-up starts would only queue the same change.
  if (tapped_) return;
  tapped_ = true;
  after(100, [this] { go(scene::setup); });
}

}  // namespace gm
