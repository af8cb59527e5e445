#pragma once
#include "scripts/dialogue_scene.h"

namespace gm {

// The assistant asks the player to choose his first fighters; the tap also
// asks for the interstitial shown after the choice.
class IntroChooseStableScene : public DialogueScene {
 public:
  using DialogueScene::DialogueScene;

 protected:
  std::string message() override;
  void onTap() override;

 private:
  bool tapped_ = false;
};

}  // namespace gm
