#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The hub, the scene "scripts.game": the main screen of a running game, from
// which every part of the game is reached and the day is advanced.
class HubScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

  // Moves the world on by one day: the fight night on a Saturday with a full
  // card, else the daily update; on weekends the automatic slot first.
  void advanceGame();

 private:
  void command(int index);
  std::vector<Button> buttons_;
};

}  // namespace gm
