#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// Saving, loading and quitting to the title screen.
class GameMenuScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  void command(int index);
  std::vector<Button> buttons_;  // by index 1..5: Load, Save, Quit, Back, the quit confirmation
};

}  // namespace gm
