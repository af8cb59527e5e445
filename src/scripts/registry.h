#pragma once

namespace gm {

class Game;
class SceneManager;

// Every scene of the game by name.
void registerScenes(SceneManager& scenes, Game& game);

}  // namespace gm
