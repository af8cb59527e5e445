#pragma once
#include "scripts/dialogue_scene.h"

namespace gm {

// The assistant's welcome at the start of a new game.
class IntroScene : public DialogueScene {
 public:
  using DialogueScene::DialogueScene;
  void willShow() override;

 protected:
  std::string message() override;
  void onTap() override;

 private:
  bool tapped_ = false;
};

}  // namespace gm
