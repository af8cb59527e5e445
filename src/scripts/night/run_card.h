#pragma once
#include "scripts/game_scene.h"

namespace gm {

// The card driver: runs tonight's five bouts one by one, in card order, and
// closes the night after the fifth. It is entered anew before every bout and
// shows nothing of its own; the night's rules decide each step.
class RunCardScene : public GameScene {
 public:
  using GameScene::GameScene;
  void didShow() override;

 private:
  void runNextBout();
};

}  // namespace gm
