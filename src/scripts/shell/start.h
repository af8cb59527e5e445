#pragma once
#include "scripts/game_scene.h"

namespace gm {

// The title screen.
class StartScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
};

}  // namespace gm
