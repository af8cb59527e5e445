#pragma once
#include "scripts/signing/contract_negotiation.h"

namespace gm {

// The negotiation of a rookie's contract at a new game.
class OfferContractScene : public ContractNegotiationScene {
 public:
  using ContractNegotiationScene::ContractNegotiationScene;

 protected:
  void leaveSigned() override { go(scene::stableChoice); }
  void leaveBack() override { go(scene::stableChoiceStats); }
};

}  // namespace gm
