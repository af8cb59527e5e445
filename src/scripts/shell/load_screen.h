#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "scripts/shell/slot_list.h"
#include "ui/button.h"

namespace gm {

// Loading a game from the game menu: straight back to the hub.
class LoadScreenScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

 private:
  void command(int index);
  void readLabels();
  SlotList slots_;
  std::vector<Button> buttons_;  // 1 the confirmation, 2 "Load", 3 "Back"
};

}  // namespace gm
