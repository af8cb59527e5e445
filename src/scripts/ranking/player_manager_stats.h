#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The player's career as a manager: his totals, their shares and his best ranking.
class PlayerManagerStatsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> back_;
};

}  // namespace gm
