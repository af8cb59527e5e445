#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The card of one coming event, chosen on the event calendar: its date and
// its five bouts, the main event on top.
class ShowCardScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> done_;
};

}  // namespace gm
