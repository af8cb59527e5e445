/*
 * Runs the Monday booking and leads the player through each fight offer it raises. An offer opens
 * with the manager's dialogue, then the offer panel, where the player may compare, change the cut,
 * reject or propose; a proposal brings the manager's reply, which leads back to the panel or on to
 * acceptance. The booking state is only read here through booking_, and changes to it go through
 * day_. Answering an offer resumes the booking, which may open the next offer at once.
 */
#include "scripts/daily/fight_offer.h"

#include "rules/dates.h"
#include "rules/final_fight_notice.h"
#include "rules/offer_texts.h"
#include "rules/purse_cut.h"
#include "ui/colours.h"

namespace gm {

namespace {
// These follow the order of build's button lists, left before right, and must change with them.
constexpr int compareButton = 1, rejectButton = 2, acceptButton = 3;
constexpr double autoPlayMs = 1000;
}  // namespace

void MondayOffers::build(Group& parent, const Rect& v) {
  Group& layer = parent.addGroup();
  FightOfferPanelSpec spec;
  spec.prompt = "These are the terms you are being offered for this match:";
  spec.ownBoxer = true;
  spec.leftButtons = {"Compare\nBoxers"};
  spec.rightButtons = {"Reject", "Negotiate/\nAccept"};
  // The compare panel has to lie above the offer panel, because showCompare leaves the offer panel
  // showing beneath it.
  panel_ = addFightOfferPanel(layer, v, spec);
  compare_ = addComparePanel(layer, v);
  manager_ = addDialogueLayer(layer, Speaker::Manager, v, managerLayer_);
  notice_ = addDialogueLayer(layer, Speaker::Assistant, v, noticeLayer_);
}

void MondayOffers::attach() {
  onButtons(scene_, panel_.cutSteps, [this](int step) { stepCut(step); });
  onButtons(scene_, panel_.buttons, [this](int index) {
    if (!booking_.offerOpen) return;
    if (index == compareButton) showCompare();
    else if (index == rejectButton) answerOffer(false);
    else if (index == acceptButton) judgeProposedCut();
  });
  // Going back refills the offer panel and gives it a new showing number, which restarts the
  // auto-play wait.
  onButton(scene_, compare_.back, [this](int) {
    compare_.hide();
    showFightOfferPanel();
  });
  scene_.onTouch(*manager_.background, onTapBegan([this] { tapManagerDialogue(); }));
  scene_.onTouch(*notice_.background, onTapBegan([this] {
    noticeLayer_->visible = false;
    answerOffer(true);
  }));
}

bool MondayOffers::book() {
  // The day driver may call this again while an offer waits for its answer. Only a change from
  // closed to open starts the dialogue, so a waiting offer isn't reset each frame.
  const bool wasOpen = booking_.offerOpen;
  game_.handover.eventIndex = day_.bookMonday(game_.world, game_.random, news_);
  forwardNews();
  if (!wasOpen && booking_.offerOpen) openFightOffer();
  return booking_.eventBooked;
}

// The list is emptied even when no receiver is set, so pushNews must be assigned before the first
// pass or the items are lost.
void MondayOffers::forwardNews() {
  for (const std::string& item : news_)
    if (pushNews) pushNews(item);
  news_.clear();
}

// Clears what the previous offer left, so a refused cut no longer shows red and an old agreement
// can't accept the new fight.
void MondayOffers::openFightOffer() {
  offerPhase_ = Phase::StableFightOffer;
  dealAgreed_ = false;
  cutRefused_ = false;
  const World& w = game_.world;
  showManager(fightOfferOpening(w.boxer[booking_.offer.blue], w.boxer[booking_.offer.red]), true);
}

// Only an opening dialogue is tapped by auto-play. If it is showing 5 and is tapped by hand,
// openingShowing_ becomes 0, so the timer for 5 finds no match and does nothing.
void MondayOffers::showManager(const std::string& text, bool opening) {
  manager_.text->setText(text);
  managerLayer_->visible = true;
  const int showing = ++showings_;
  openingShowing_ = opening ? showing : 0;
  if (opening && game_.debugAutoPlay) {
    scene_.after(autoPlayMs, [this, showing] {
      if (openingShowing_ == showing && managerLayer_->visible) tapManagerDialogue();
    });
  }
}

void MondayOffers::tapManagerDialogue() {
  if (!booking_.offerOpen || !managerLayer_->visible) return;
  managerLayer_->visible = false;
  openingShowing_ = 0;
  // The opening always leads to the panel. After a proposal, an agreed deal goes on to the
  // final-fight check, and a refusal returns to the panel for another try.
  if (offerPhase_ == Phase::StableFightOffer) showFightOfferPanel();
  else if (dealAgreed_) warnFinalContractFight();
  else showFightOfferPanel();
}

void MondayOffers::showFightOfferPanel() {
  const World& w = game_.world;
  const int red = booking_.offer.red, blue = booking_.offer.blue;
  if (!booking_.offerOpen || !isBoxer(red) || !isBoxer(blue)) return;
  panel_.fill(w.boxer[red], &w.boxer[blue], formatEventDate(w, mondayEvent, eventDateTwoLines),
              std::to_string(booking_.blueShare) + "%");
  panel_.cut->setColor(cutRefused_ ? textColourRed : textColourYellow);
  panel_.show();
  // Each redraw takes a new number, so stepping the cut makes the earlier timer stale and starts
  // the wait over. Left alone, auto-play rejects the offer.
  const int showing = ++showings_;
  panelShowing_ = showing;
  if (game_.debugAutoPlay) {
    scene_.after(autoPlayMs, [this, showing] {
      if (panelShowing_ == showing && booking_.offerOpen) answerOffer(false);
    });
  }
}

void MondayOffers::stepCut(int step) {
  if (!booking_.offerOpen || !panel_.shown()) return;
  // The gm:: prefix is needed, as the member of the same name hides the free function. The panel
  // is then shown again to read the new share back from the booking.
  day_.proposeCut(gm::stepCut(booking_.blueShare, step));
  showFightOfferPanel();
}

void MondayOffers::showCompare() {
  const World& w = game_.world;
  // Stops a pending auto-play timer from rejecting the offer while the boxers are being compared.
  panelShowing_ = 0;
  compare_.show(w.boxer[booking_.offer.red], w.boxer[booking_.offer.blue]);
}

void MondayOffers::judgeProposedCut() {
  offerPhase_ = Phase::NegotiateFightOffer;
  panel_.hide();
  panelShowing_ = 0;
  const CutAnswer answer = gm::judgeProposedCut(booking_.blueShare, booking_.tableShare());
  // Only set here, never cleared, so the cut stays red through later changes until another offer
  // opens.
  if (!answer.accepted) cutRefused_ = true;
  dealAgreed_ = answer.accepted;
  showManager(answer.reply, false);
}

void MondayOffers::warnFinalContractFight() {
  const Boxer& own = game_.world.boxer[booking_.offer.blue];
  // With a notice to show, acceptance waits for the tap on it; without one, the offer is accepted
  // straight away.
  if (auto notice = gm::warnFinalContractFight(own, BookingMoment::Before)) {
    notice_.text->setText(*notice);
    noticeLayer_->visible = true;
    return;
  }
  answerOffer(true);
}

void MondayOffers::hideAll() {
  panel_.hide();
  compare_.hide();
  managerLayer_->visible = false;
  noticeLayer_->visible = false;
  panelShowing_ = 0;
  openingShowing_ = 0;
}

// The layers are hidden before the booking resumes, so the dialogue of a following offer isn't
// hidden with them. An offer open after the call is a new one and starts from its opening
// dialogue.
void MondayOffers::answerOffer(bool accepted) {
  if (!booking_.offerOpen) return;
  hideAll();
  game_.handover.eventIndex = day_.answerOffer(game_.world, game_.random, news_, accepted);
  forwardNews();
  if (booking_.offerOpen) openFightOffer();
}

}  // namespace gm
