#pragma once
#include <string>
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// One of the player's boxers (licence `statsIndex`): his contract's promises
// against what it has given so far, his morale about it and his next fight.
class StableShowContractScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> stable_;
};

}  // namespace gm
