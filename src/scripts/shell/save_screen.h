#pragma once
#include <string>
#include <vector>

#include "scripts/game_scene.h"
#include "scripts/shell/slot_list.h"
#include "ui/button.h"
#include "ui/dialogue.h"

namespace gm {

// Saving the game to one of the two manual slots. When the disk refuses the
// save, the assistant says so over the screen; a tap leaves the player here.
class SaveScreenScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

 private:
  void command(int index);
  void readLabels();
  SlotList slots_;
  std::vector<Button> buttons_;  // 1 the confirmation, 2 "Save", 3 "Back"
  Group* noticeLayer_ = nullptr;  // hidden until a save fails
  DialoguePanel notice_;
};

// What the assistant says when a save to this slot could not be written.
std::string saveFailedText(int slot);

}  // namespace gm
