#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The tale of the tape before each bout of an attended night: the two boxers
// side by side, and how this bout and the rest of the night are run.
class TaleOfTapeScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  void choose(int index);
  std::vector<Button> buttons_;
};

// "Commentary\nSpeed\n(2 secs)".
std::string commentarySpeedLabel(double secondsPerLine);

}  // namespace gm
