#pragma once
#include <array>
#include <memory>
#include <vector>

#include "rules/negotiation.h"
#include "scripts/game_scene.h"
#include "ui/button.h"
#include "ui/dialogue.h"

namespace gm {

// The contract form for the boxer ranked `statsIndex`: four terms with their
// step buttons, "Offer Contract" and "Back", and the boxer's replies in an
// overlay above it. The new-game and mid-game scenes differ only in their exits.
class ContractNegotiationScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 protected:
  virtual void leaveSigned() = 0;
  virtual void leaveBack() = 0;

 private:
  void step(int index);
  void act(Negotiation::Next next);
  void showValues();

  int licence_ = noBoxer;
  ContractOffer offer_;
  std::unique_ptr<Negotiation> negotiation_;
  std::array<Text*, termCount> values_{};
  std::vector<Button> steps_;
  std::vector<Button> row_;
  Group* reply_ = nullptr;
  DialoguePanel replyPanel_;
  bool signed_ = false;
};

}  // namespace gm
