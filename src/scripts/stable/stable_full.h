#pragma once
#include "scripts/dialogue_scene.h"

namespace gm {

// The assistant's word that the stable has no place for another boxer; a tap
// leads to the stable.
class StableFullScene : public DialogueScene {
 public:
  using DialogueScene::DialogueScene;

 protected:
  std::string message() override {
    return "We're already managing three fighters. We don't have the resources to handle anybody else at the "
           "moment.";
  }
  void onTap() override { go(scene::showStable); }
};

}  // namespace gm
