#pragma once
#include "scripts/game_scene.h"

namespace gm {

// Shows nothing: passing through it rebuilds the ranking screen from the world
// as it stands, for the page in `pageStart`.
class ReloadDisplayRankingsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void willShow() override;
};

}  // namespace gm
