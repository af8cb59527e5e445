#pragma once
#include <functional>
#include <string>

#include "engine/scene.h"
#include "scripts/game/game.h"
#include "scripts/scene_names.h"

namespace gm {

class GameScene : public Scene {
 public:
  explicit GameScene(Game& game) : game(game) {}

  // A scene goes on by a constant of scene_names.h; a name as text does not compile.
  void go(SceneName next) { Scene::go(next.name); }
  void go(const std::string&) = delete;
  void go(const char*) = delete;

  // A tap (the beginning of a touch on target, every phase taken), owned by this scene.
  void whenTapped(DisplayObject& target, std::function<void()> fn);

 protected:
  Game& game;
};

}  // namespace gm
