#include "scripts/shell/setup.h"

#include "rules/world_gen.h"

namespace gm {

void SetupScene::willShow() {
  // A fresh World is the new game's date, an empty schedule and empty tables;
  // everything of a game played before is thereby gone. The hand-over values
  // are left as they are.
  game.world = World{};
  generateWorld(game.world, game.random, game.clock);
}

void SetupScene::didShow() {
  game.analytics.log("New Game Setup Complete");
  go(scene::introChooseStable);
}

}  // namespace gm
