#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"
#include "ui/dialogue.h"

namespace gm {

// Saving, loading and quitting to the title screen. A quit whose automatic
// save the disk refuses is not made in silence: the assistant says so, and
// the player quits anyway or goes back to the menu.
class GameMenuScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  void command(int index);
  void quit();
  std::vector<Button> buttons_;  // by index 1..5: Load, Save, Quit, Back, the quit confirmation
  Group* unsavedLayer_ = nullptr;  // hidden until the quit's save fails
  DialoguePanel unsaved_;
  std::vector<Button> unsavedChoices_;  // 1 "Quit\nAnyway", 2 "Back"
};

// What the assistant says when the quit could not write the automatic slot.
extern const char* const quitUnsavedText;

}  // namespace gm
