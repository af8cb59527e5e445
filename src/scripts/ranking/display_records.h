#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The nine all-time world records, with their holders and the dates they were set.
class DisplayRecordsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> back_;
};

}  // namespace gm
