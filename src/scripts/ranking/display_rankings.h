#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// One page of the world ranking, ten places from `pageStart`, each with its
// statistics card and, for a free agent who is not booked, a contract offer.
class DisplayRankingsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> stats_, offers_, pages_;
};

}  // namespace gm
