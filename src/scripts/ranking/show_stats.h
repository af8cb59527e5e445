#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// A boxer's statistics card during the game: the boxer ranked `statsIndex`,
// with the ten ranking pages and the way back to the hub or the stable.
class ShowStatsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> buttons_;
};

}  // namespace gm
