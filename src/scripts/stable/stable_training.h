#pragma once
#include <string>
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

struct Boxer;

// The label of training switch i (1..7) with the value of its field on the last line.
std::string trainingSwitchLabel(const Boxer& b, int i);

// One of the player's boxers (licence `statsIndex`): his attributes, the
// training elements he does each day, automatic training, and his progress.
class StableTrainingScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  int licence_ = 0;
  std::vector<Button> switches_, done_;
};

}  // namespace gm
