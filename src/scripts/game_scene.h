#pragma once
#include "engine/scene.h"
#include "scripts/game/game.h"

namespace gm {

class GameScene : public Scene {
 public:
  explicit GameScene(Game& game) : game(game) {}

 protected:
  Game& game;
};

}  // namespace gm
