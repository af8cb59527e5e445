#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The choice of an opponent for the player's boxer ranked `statsIndex`: the
// boxers up to nine places above him (left) and below him (right), those
// already on a card greyed and without a button.
class StableBookMatchScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> rows_, back_;
  std::vector<int> listedBooked_;  // listed boxers whose MatchBooked is 1
};

}  // namespace gm
