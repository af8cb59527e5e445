#pragma once
#include <string>

#include "scripts/game_scene.h"
#include "ui/dialogue.h"

namespace gm {

// An assistant (or agent) dialogue as a screen of its own: a tap, at the
// beginning of a touch on the background, continues.
class DialogueScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 protected:
  virtual Speaker speaker() const { return Speaker::Assistant; }
  virtual std::string message() = 0;
  virtual void onTap() = 0;
  DialoguePanel panel_;

 private:
  Rectangle* tapArea_ = nullptr;
};

}  // namespace gm
