#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The first stable choice: the six rookies of the new world, a card for each,
// and "Continue" once at least one of them is signed.
class StableChoiceScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

 private:
  std::vector<Button> stats_;
  Button continue_;
  Text* hint_ = nullptr;
  bool continued_ = false;
};

}  // namespace gm
