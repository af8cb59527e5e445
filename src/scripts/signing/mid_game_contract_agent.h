#pragma once
#include "rules/reputation.h"
#include "scripts/dialogue_scene.h"

namespace gm {

// The agent of the boxer ranked `statsIndex` weighs the player's reputation;
// a tap goes on to the negotiation or back to the boxer's card.
class MidGameContractAgentScene : public DialogueScene {
 public:
  using DialogueScene::DialogueScene;

 protected:
  Speaker speaker() const override { return Speaker::Agent; }
  std::string message() override;
  void onTap() override;

 private:
  ReputationVerdict verdict_;
};

}  // namespace gm
