#include "scripts/signing/contract_negotiation.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "rules/ranked_boxer.h"
#include "ui/colours.h"
#include "ui/date_line.h"
#include "ui/fit_text.h"

namespace gm {

namespace {
constexpr int offerButton = 1, backButton = 2;

// Where each step button stands: its column, its place in the column's stack
// (0 outer above, 1 inner above, 3 inner below, 4 outer below) and its image.
struct StepSpec {
  OfferStep step;
  int column, place;
  const char* image;
};
constexpr StepSpec stepSpecs[] = {
    {OfferStep::FightsUp1, 0, 1, "images/button_115x60_+1.png"},
    {OfferStep::FightsDown1, 0, 3, "images/button_115x60_-1.png"},
    {OfferStep::RankDown10, 1, 0, "images/button_115x60_-10.png"},
    {OfferStep::RankDown1, 1, 1, "images/button_115x60_-1.png"},
    {OfferStep::RankUp1, 1, 3, "images/button_115x60_+1.png"},
    {OfferStep::RankUp10, 1, 4, "images/button_115x60_+10.png"},
    {OfferStep::TitleUp, 2, 1, "images/button_115x60_up.png"},
    {OfferStep::TitleDown, 2, 3, "images/button_115x60_down.png"},
    {OfferStep::PurseUp10, 3, 0, "images/button_115x60_+10.png"},
    {OfferStep::PurseUp1, 3, 1, "images/button_115x60_+1.png"},
    {OfferStep::PurseDown1, 3, 3, "images/button_115x60_-1.png"},
    {OfferStep::PurseDown10, 3, 4, "images/button_115x60_-10.png"},
};
constexpr const char* headings[termCount] = {"No. of\nFights", "Minimum\nRanking", "Title\nShot", "Average\nPurse %"};
// A little right of centre, clear of the pen drawn on the background.
constexpr float columnX[termCount] = {270, 533, 797, 1060};
constexpr float stackGap = 65;
}  // namespace

void ContractNegotiationScene::create() {
  const Rect v = engine().visibleRect();
  const World& w = game.world;
  const Boxer& b = boxerAtRanking(w, game.handover.statsIndex, "statsIndex");
  licence_ = w.rankingSlot[game.handover.statsIndex.number()];
  // The demands and the opening offer are taken anew on every entry.
  negotiation_ = std::make_unique<Negotiation>(contractDemands(b));
  offer_ = openingOffer(b, negotiation_->demands());

  auto& bg = view().addImage("images/contract_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addDateLine(view(), w, v);

  const std::string name = boxerFullName(b);
  const float top = v.y + std::max(0.f, (v.h - 720) / 2);
  Text& heading = view().addText("Contract for " + name, kCanvasWidth / 2, top + 70, 36);
  heading.setColor(textColourWhite);
  fitWidth(heading, 760);
  Text& pledge =
      view().addText("I, as manager of " + name + ", shall meet\nthe promises agreed below.", 200, top + 145, 26);
  pledge.setAnchor(0, 0.5f);
  pledge.setColor(textColourWhite);
  fitWidth(pledge, 880);

  const float valueY = top + 215 + 2 * stackGap + 95;
  for (int c = 0; c < termCount; ++c) {
    Text& h = view().addText(headings[c], columnX[c], top + 240, 24, 200, Align::Center);
    h.setColor(textColourWhite);
    values_[c] = &view().addText("", columnX[c], valueY, 36);
  }
  for (const StepSpec& s : stepSpecs) {
    const float y = valueY + (s.place - 2) * stackGap;
    Button btn = addRowButton(view(), "", columnX[s.column], y, static_cast<int>(s.step) + 1, 100, s.image);
    // The sign on the image says it all; tools name these buttons by their image.
    btn.image->label = nullptr;
    btn.label->visible = false;
    steps_.push_back(btn);
  }
  showValues();

  row_ = addBottomRow(view(), v, std::vector<std::string>{"Offer\nContract", "Back"}, 22, 105, 5);

  // The boxer's replies, above the whole form; hidden until the first offer.
  OverlayLayer overlays(view().addGroup());
  replyPanel_ = overlays.pushDialogue(Speaker::Boxer, "", v, [this] { act(negotiation_->tap(offer_)); });
  reply_ = replyPanel_.group->parent();
  reply_->visible = false;
}

void ContractNegotiationScene::showValues() {
  const std::string texts[termCount] = {std::to_string(offer_.fights), std::to_string(offer_.rank), offer_.title,
                                        std::to_string(offer_.purse) + "%"};
  for (int c = 0; c < termCount; ++c) {
    values_[c]->setText(texts[c]);
    values_[c]->setColor(negotiation_->failed(static_cast<Term>(c)) ? textColourRed : textColourYellow);
  }
}

void ContractNegotiationScene::step(int index) {
  applyStep(offer_, static_cast<OfferStep>(index - 1));
  showValues();
}

void ContractNegotiationScene::act(Negotiation::Next next) {
  if (signed_) return;
  showValues();
  switch (next) {
    case Negotiation::Next::ShowReply:
      replyPanel_.text->setText(negotiation_->reply());
      reply_->visible = true;
      break;
    case Negotiation::Next::HideReply:
      reply_->visible = false;
      break;
    case Negotiation::Next::Sign:
      // The verdict's tap signs once; signContract refuses a full stable or a
      // boxer who is already the player's.
      signed_ = true;
      signContract(game.world, licence_, offer_);
      leaveSigned();
      break;
  }
}

void ContractNegotiationScene::willShow() {
  onButtons(*this, steps_, [this](int index) { step(index); });
  onButtons(*this, row_, [this](int index) {
    if (index == offerButton) act(negotiation_->offer(offer_));
    else if (index == backButton) leaveBack();
  });
}

}  // namespace gm
