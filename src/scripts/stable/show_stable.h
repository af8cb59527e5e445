#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The player's three stable places, one row each, with the way to each
// boxer's statistics card, training, contract and next booking.
class ShowStableScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  // The licence number in the row of a button (its index is the place 1..3).
  int licenceOf(int place) const;
  std::vector<Button> stats_, training_, contract_, book_, back_;
};

}  // namespace gm
