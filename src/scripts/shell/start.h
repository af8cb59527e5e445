#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The title screen: a new game or a saved one.
class StartScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> buttons_;
};

}  // namespace gm
