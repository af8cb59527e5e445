#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"
#include "ui/dialogue.h"

namespace gm {

// The hub, the scene "scripts.game": the main screen of a running game, from
// which every part of the game is reached and the day is advanced. A weekend
// save that the disk refuses is not passed over in silence: the assistant
// says so, and a tap on her moves the day on as it would have.
class HubScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

  // Moves the world on by one day: the fight night on a Saturday with a full
  // card, else the daily update; on weekends the automatic slot first.
  void advanceGame();

 private:
  void command(int index);
  void openTheDay();
  std::vector<Button> buttons_;
  Group* unsavedLayer_ = nullptr;  // hidden until a weekend save fails
  DialoguePanel unsaved_;
};

// What the assistant says when the weekend's automatic save could not be written.
extern const char* const autoSaveFailedText;

}  // namespace gm
