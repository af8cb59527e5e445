#pragma once
#include <string>
#include <vector>

#include "model/bout.h"
#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// How an attended bout ended: the winner, the loser, the method and the time.
class MatchResultsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> continue_;
};

// The method line of a win ("" for a draw, or a method the fight never gives).
std::string resultMethodLine(const BoutResult& r);
// "1 minutes and 8 seconds of Round 3", or "" when the method line stands alone.
std::string resultTimeLine(const BoutResult& r);

}  // namespace gm
