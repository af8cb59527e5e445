#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The statistics card at a new game, for one of the six rookies of the first
// stable choice: an offer of a contract, when there is room and he is not
// signed yet, and the way back to the choice.
class StableChoiceStatsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> buttons_;
};

}  // namespace gm
