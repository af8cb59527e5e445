#pragma once
#include <string>

#include "rules/stable_booking.h"
#include "scripts/game_scene.h"
#include "ui/button.h"
#include "ui/compare_panel.h"
#include "ui/dialogue.h"
#include "ui/fight_offer_panel.h"

namespace gm {

// The negotiation of a bout for the player's boxer ranked `statsIndex`
// against the boxer ranked `bookIndex`: the terms panel (date and purse), the
// answer, the compare panel over the terms, and the final-fight notice after a
// booking that ends the contract. The negotiation with another manager and
// the bout between two of the player's own boxers differ only in `kind`: who
// answers, which tests he makes, the texts, and how the booking moves morale.
class MatchNegotiationScene : public GameScene {
 public:
  MatchNegotiationScene(Game& game, PlayerBout kind) : GameScene(game), kind_(kind) {}
  void create() override;
  void willShow() override;

 private:
  bool otherManager() const { return kind_ == PlayerBout::OtherManager; }
  std::string prompt() const;
  std::string cutText() const;
  void showTermsPanel();
  void hideTermsPanel() { panel_.hide(); }
  void stepCut(int step);
  void moveDate(int direction);
  void judgeProposal();
  void tapAnswer();
  void finishBooking();
  void showContract();

  const PlayerBout kind_;
  int own_ = noBoxer, opponent_ = noBoxer;
  int tableShare_ = 0, playerCut_ = 0, chosenEvent_ = noEventWithRoom;
  bool contractAccepted_ = false;
  bool booked_ = false;

  FightOfferPanel panel_;
  ComparePanel compare_;
  DialoguePanel answer_, notice_;
  Group *answerLayer_ = nullptr, *noticeLayer_ = nullptr, *noRoomLayer_ = nullptr;
  Button noRoomCancel_;
};

}  // namespace gm
