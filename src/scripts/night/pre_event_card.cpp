/*
 * Shows tonight's card and turns the player's choice into the hand-over values that the card
 * driver reads. create builds the reminder hidden, didShow reveals it when it is due, and the
 * buttons lead through choose to startNight. With debugAutoPlay the night starts simulated as soon
 * as the scene has shown.
 */
#include "scripts/night/pre_event_card.h"

#include "engine/engine.h"
#include "ui/card_row.h"

namespace gm {

namespace {
constexpr float kBottomRowHeight = 104;  // the buttons and their margin
constexpr const char* kReminder =
    "Don't forget that our stable is involved in tonight's event, so it would be good if you could be part of the "
    "corner team.";
}  // namespace

bool stableFightsTonight(const World& w) {
  for (int slot = firstBoutSlot(1); slot <= lastBoutSlot(1); ++slot)
    for (int licence : {w.redFighter[slot], w.blueFighter[slot]})
      if (isBoxer(licence) && w.boxer[licence].PlayerStable == 1) return true;
  return false;
}

void PreEventCardScene::create() {
  const Rect v = engine().visibleRect();
  view().addImage("images/ralo_event_card_bkgnd.jpg").setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  addEventCard(view(), game.world, 1, cardPanelArea(v, kBottomRowHeight));
  buttons_ = addBottomRow(view(), v, std::vector<std::string>{"Attend\nEvent", "Sim\nEvent", "Back"}, 22, 105, 20);

  // Over the card and its buttons while it shows; a touch on it only hides it.
  OverlayLayer overlay(view().addGroup());
  // The handler reads reminder_ when touched, by which time the next line has set it.
  delia_ = overlay.pushDialogue(Speaker::Assistant, "-", v, [this] { reminder_->visible = false; });
  reminder_ = delia_.group->parent();
  reminder_->visible = false;
}

void PreEventCardScene::willShow() {
  onButtons(*this, buttons_, [this](int i) { choose(i); });
}

void PreEventCardScene::didShow() {
  if (stableFightsTonight(game.world)) {
    delia_.text->setText(kReminder);
    reminder_->visible = true;
  }
  if (game.debugAutoPlay) startNight(false);
}

void PreEventCardScene::choose(int index) {
  switch (index) {
    // Choices count from 1 in the order of the labels given in create.
    case 1: startNight(true); break;
    case 2: startNight(false); break;
    case 3: go(scene::game); break;
    default: break;
  }
}

void PreEventCardScene::startNight(bool attend) {
  Handover& h = game.handover;
  if (attend) {
    game.analytics.log("Event: Ad requested");
    // Reset before the request, so that an old state is not taken for the new ad's and an event
    // raised during the call is not overwritten.
    h.adState = "null";
    game.ads.loadInterstitial();
  }
  h.attendEvent = attend;
  h.watchFight = attend;
  h.eventIndex = 1;
  // Every night starts at bout 1; PostFightTasksScene raises the number after each bout.
  h.matchRunning = 1;
  go(attend ? scene::showInterAdEvent : scene::runCard);
}

}  // namespace gm
