#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"
#include "ui/dialogue.h"

namespace gm {

// Tonight's card, the start of a fight night: attend it, have it simulated,
// or go back to the hub with the day unchanged. When one of the player's
// boxers fights tonight, the assistant reminds him first.
class PreEventCardScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;

 private:
  void choose(int index);
  // Sets up the night for the card driver, attended or simulated.
  void startNight(bool attend);

  std::vector<Button> buttons_;
  // The stable reminder (groupDelia): the assistant's dialogue in an overlay
  // of its own, hidden until the reminder is due.
  Group* reminder_ = nullptr;
  DialoguePanel delia_;
};

// One of the player's boxers stands in a corner of tonight's card (an empty
// corner counts for nobody).
bool stableFightsTonight(const World& w);

}  // namespace gm
