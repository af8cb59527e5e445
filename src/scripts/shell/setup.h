#pragma once
#include "scripts/game_scene.h"

namespace gm {

// Shows nothing: resets the game date and the world and generates a new one.
class SetupScene : public GameScene {
 public:
  using GameScene::GameScene;
  void willShow() override;
  void didShow() override;
};

}  // namespace gm
