/*
 * Wraps a tap handler in onTapBegan and registers it through the scene's onTouch.
 */
#include "scripts/game_scene.h"

#include "ui/dialogue.h"

namespace gm {

void GameScene::whenTapped(DisplayObject& target, std::function<void()> fn) { onTouch(target, onTapBegan(std::move(fn))); }

}  // namespace gm
