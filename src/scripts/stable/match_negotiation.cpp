/*
 * Takes one bout from its opening terms to the booking. create settles the two boxers and the
 * terms and builds the panels; stepCut and moveDate then change playerCut_ and chosenEvent_, which
 * the terms panel shows and the booking uses. judgeProposal swaps the terms for the answer, and a
 * tap on it leads back to the terms or, after a yes, to finishBooking. That books once and leaves
 * for the contract, with a notice in between if there is one. With no room on any card, create
 * shows a layer with "Cancel" instead of the terms.
 */
#include "scripts/stable/match_negotiation.h"

#include <cstdio>

#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "rules/final_fight_notice.h"
#include "rules/purse_cut.h"
#include "rules/ranked_boxer.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int cancelButton = 1, submitButton = 2, compareButton = 3;
}  // namespace

std::string MatchNegotiationScene::prompt() const {
  if (otherManager()) return "Select the terms you would like for this match:";
  const Boxer& o = game.world.boxer[opponent_];
  return "Select terms for this match (" + boxerFullName(o) + " expects " + std::to_string(tableShare_) +
         "% of purse):";
}

// For two own boxers both shares are given, so a cut of 60 reads "60%/40%"; against another
// manager it reads "60%".
std::string MatchNegotiationScene::cutText() const {
  if (otherManager()) return std::to_string(playerCut_) + "%";
  return std::to_string(playerCut_) + "%/" + std::to_string(100 - playerCut_) + "%";
}

void MatchNegotiationScene::create() {
  const World& w = game.world;
  const Rect v = engine().visibleRect();
  const Boxer& own = boxerAtRanking(w, game.handover.statsIndex, "statsIndex");
  const Boxer& opponent = boxerAtRanking(w, game.handover.bookIndex, "bookIndex");
  // Licence numbers are kept because the world's boxer table is indexed by them, while the
  // hand-over is resolved through the ranking.
  own_ = own.LicenseNo;
  opponent_ = opponent.LicenseNo;

  // The opening terms, anew on every visit: the opponent's share by the
  // ranking gap, the largest cut he accepts, the first date with room.
  tableShare_ = purseShareByRankGap(own.Ranking - opponent.Ranking);
  playerCut_ = openingPlayerCut(tableShare_);
  chosenEvent_ = firstEventWithRoom(w);

  FightOfferPanelSpec spec;
  // prompt reads opponent_ and tableShare_, so both have to be set before this.
  spec.prompt = prompt();
  spec.cutLabel = otherManager() ? "Your Cut\nof Purse: " : "Boxers' Split\nof Purse:";
  spec.dateArrows = true;
  spec.centreButtons = {"Cancel", otherManager() ? "Propose\nFight" : "Confirm\nFight", "Compare\nBoxers"};
  panel_ = addFightOfferPanel(view(), v, spec);
  compare_ = addComparePanel(view(), v);
  const Speaker answerer = otherManager() ? Speaker::Manager : Speaker::Assistant;
  answer_ = addDialogueLayer(view(), answerer, v, answerLayer_);
  notice_ = addDialogueLayer(view(), Speaker::Assistant, v, noticeLayer_);

  // With no room on any card there is nothing to negotiate: the answerer says
  // so, and only "Cancel" is offered.
  DialoguePanel noRoom = addDialogueLayer(view(), answerer, v, noRoomLayer_);
  noRoom.text->setText(otherManager() ? "Every one of the coming cards is full, so there's no date I could give my "
                                        "boy for this fight. Come back to me once there's room."
                                      : "Every one of the coming cards is already full, so there's no date left "
                                        "for a match between our two boys.");
  noRoomCancel_ = addButton(*noRoomLayer_, "images/button_115x80.png", "Cancel", v.right() - 12 - 115 / 2.f,
                            v.y + 12 + 40, 22, 112, cancelButton);

  if (chosenEvent_ == noEventWithRoom) {
    std::fprintf(stderr, "glovemont: no coming event has room for another bout\n");
    noRoomLayer_->visible = true;
  } else {
    showTermsPanel();
  }
}

void MatchNegotiationScene::showTermsPanel() {
  const World& w = game.world;
  // The panel holds only texts, so each change of cut or date has to come through here to be seen.
  panel_.prompt->setText(prompt());
  fitWidth(*panel_.prompt, engine().visibleRect().w - 24);
  panel_.fill(w.boxer[opponent_], nullptr, formatEventDate(w, chosenEvent_, eventDateTwoLines), cutText());
  panel_.show();
}

void MatchNegotiationScene::willShow() {
  onButtons(*this, panel_.cutSteps, [this](int step) { stepCut(step); });
  onButtons(*this, panel_.dateArrows, [this](int direction) { moveDate(direction); });
  onButtons(*this, panel_.buttons, [this](int index) {
    if (index == cancelButton) go(scene::stableBookMatch);
    else if (index == submitButton) judgeProposal();
    else if (index == compareButton) compare_.show(game.world.boxer[own_], game.world.boxer[opponent_]);
  });
  onButton(*this, compare_.back, [this](int) {
    compare_.hide();
    showTermsPanel();
  });
  onButton(*this, noRoomCancel_, [this](int) { go(scene::stableBookMatch); });
  whenTapped(*answer_.background, [this] { tapAnswer(); });
  whenTapped(*notice_.background, [this] { showContract(); });
}

void MatchNegotiationScene::stepCut(int step) {
  // The gm:: is needed: inside the class the plain name finds this member, which takes the step
  // alone.
  playerCut_ = gm::stepCut(playerCut_, step);
  showTermsPanel();
}

void MatchNegotiationScene::moveDate(int direction) {
  const World& w = game.world;
  // A positive direction looks for a later event, anything else for an earlier one.
  const int e = direction > 0 ? nextEventWithRoom(w, chosenEvent_) : previousEventWithRoom(w, chosenEvent_);
  // The search cannot fail while the shown date has room; if it does, the date stays.
  if (e != noEventWithRoom) chosenEvent_ = e;
  showTermsPanel();
}

void MatchNegotiationScene::judgeProposal() {
  hideTermsPanel();
  const ProposalAnswer a = gm::judgeProposal(game.world.boxer[opponent_], playerCut_, tableShare_, chosenEvent_, kind_);
  // A refused term stays red for the rest of the visit.
  if (a.purseRefused) panel_.cut->setColor(textColourRed);
  if (a.dateRefused) panel_.date->setColor(textColourRed);
  // Kept in a member because the answer waits for a tap, and only tapAnswer acts on the verdict.
  contractAccepted_ = a.accepted;
  answer_.text->setText(a.reply);
  answerLayer_->visible = true;
}

void MatchNegotiationScene::tapAnswer() {
  // A further tap after the answer has been hidden does nothing, so one answer is acted on once.
  if (!answerLayer_->visible) return;
  answerLayer_->visible = false;
  if (contractAccepted_) finishBooking();
  else showTermsPanel();
}

void MatchNegotiationScene::finishBooking() {
  if (booked_) return;
  // Set before the booking, so no second call can book the bout again. It stays set when the
  // booking returns 0, since the scene is left then too.
  booked_ = true;
  hideTermsPanel();
  World& w = game.world;
  if (bookPlayersBout(w, own_, opponent_, playerCut_, chosenEvent_, kind_) == 0) {
    go(scene::stableBookMatch);
    return;
  }
  // Without a text the contract follows at once. With one, the scene stays until the notice is
  // tapped, and that tap calls showContract.
  if (auto text = warnFinalContractFight(w.boxer[own_], BookingMoment::After)) {
    notice_.text->setText(*text);
    noticeLayer_->visible = true;
    return;
  }
  showContract();
}

void MatchNegotiationScene::showContract() {
  // On entry statsIndex was resolved as a ranking; the contract scene is handed the licence number
  // instead, as from the stable screen.
  game.handover.statsIndex = StatsIndex::licence(own_);
  go(scene::stableShowContract);
}

}  // namespace gm
