#pragma once
#include "scripts/signing/contract_negotiation.h"

namespace gm {

// The negotiation of a free agent's contract during the game, after his agent
// has accepted the manager; both ways out lead to the boxer's card.
class MidGameOfferContractScene : public ContractNegotiationScene {
 public:
  using ContractNegotiationScene::ContractNegotiationScene;

 protected:
  void leaveSigned() override { go(scene::showStats); }
  void leaveBack() override {
    game.handover.previousScreen = PreviousScreen::MidGameContractOffer;
    go(scene::showStats);
  }
};

}  // namespace gm
