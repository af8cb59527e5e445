#pragma once
#include <functional>
#include <string>

#include "engine/scene.h"
#include "rules/day.h"
#include "scripts/game/game.h"
#include "ui/compare_panel.h"
#include "ui/dialogue.h"
#include "ui/fight_offer_panel.h"

namespace gm {

// The Monday's booking as the daily update runs it, with the fight offers it
// makes to the player: the other manager's dialogue, the fight-offer panel,
// the compare panel over it and the assistant's final-fight notice, each a
// full-screen layer that takes every touch while it shows. The player's answer
// resumes the booking within the touch that gave it. The booking itself is
// the day's, which the daily update holds.
class MondayOffers {
 public:
  MondayOffers(Scene& scene, Game& game, DayOfWork& day)
      : scene_(scene), game_(game), day_(day), booking_(day.monday()) {}

  // Builds every layer hidden, above what `parent` already holds.
  void build(Group& parent, const Rect& visible);
  void attach();  // the controls' handlers, when the scene is about to show

  // Where the booking's news goes, item by item in the order of the work.
  std::function<void(const std::string&)> pushNews;

  // One booking pass of the day driver: books what it can and shows the offer
  // it opens. True once the day's booking has nothing left to do.
  bool book();
  bool offerOpen() const { return booking_.offerOpen; }
  const MondayBooking& booking() const { return booking_; }

 private:
  enum class Phase { StableFightOffer, NegotiateFightOffer };

  void forwardNews();
  void openFightOffer();
  void showFightOfferPanel();
  void showManager(const std::string& text, bool opening);
  void tapManagerDialogue();
  void stepCut(int step);
  void showCompare();
  void judgeProposedCut();
  void warnFinalContractFight();
  void answerOffer(bool accepted);
  void hideAll();

  Scene& scene_;
  Game& game_;
  DayOfWork& day_;
  const MondayBooking& booking_;  // the day's, as it stands
  News news_;

  FightOfferPanel panel_;
  ComparePanel compare_;
  DialoguePanel manager_, notice_;
  Group* managerLayer_ = nullptr;
  Group* noticeLayer_ = nullptr;

  Phase offerPhase_ = Phase::StableFightOffer;
  bool dealAgreed_ = false;
  bool cutRefused_ = false;  // the cut shows red until the offer ends
  // Each showing of the opening dialogue and of the panel gets a number of its
  // own, so an auto-play timer answers only the showing that started it.
  int showings_ = 0;
  int openingShowing_ = 0;
  int panelShowing_ = 0;
};

}  // namespace gm
