#include "scripts/shell/hub.h"

#include "engine/engine.h"
#include "rules/day.h"
#include "saves/saves.h"
#include "ui/date_line.h"

namespace gm {

const char* const autoSaveFailedText =
    "I'm sorry, I couldn't save the game automatically. The automatic slot is just as it was before.";

void HubScene::create() {
  auto& bg = view().addImage("images/ralo_bkgnd1_free.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  const Rect v = engine().visibleRect();
  addDateLine(view(), game.world, v);

  // Three commands in the upper row, four in the lower, both centred.
  const float step = 280, upperY = kCanvasHeight / 2 - 90, lowerY = kCanvasHeight / 2 + 90;
  const char* upper[] = {"Manager\nStats", "Event\nCalendar", "Rankings"};
  const char* lower[] = {"Game\nMenu", "Records", "Stable", "Advance\nGame"};
  for (int i = 0; i < 3; ++i)
    buttons_.push_back(addCommandButton(view(), upper[i], kCanvasWidth / 2 + (i - 1) * step, upperY, i + 1));
  for (int i = 0; i < 4; ++i)
    buttons_.push_back(addCommandButton(view(), lower[i], kCanvasWidth / 2 + (i - 1.5f) * step, lowerY, i + 4));
  unsaved_ = addDialogueLayer(view(), Speaker::Assistant, v, unsavedLayer_);
  unsaved_.text->setText(autoSaveFailedText);
}

void HubScene::willShow() {
  game.ads.showBanner();
  for (auto& b : buttons_) {
    // Every phase of a touch on a command hides the banner and clears the ad
    // state; only its beginning acts.
    onTouch(*b.image, [this](const TouchEvent& e) {
      game.ads.hideBanner();
      game.handover.adState = "null";
      if (e.phase == TouchPhase::Began) command(e.index);
      return true;
    });
  }
  whenTapped(*unsaved_.background, [this] { openTheDay(); });
}

void HubScene::didShow() {
  game.analytics.log("Main Menu Page Viewed");
  if (game.debugAutoPlay) after(1000, [this] { advanceGame(); });
}

void HubScene::command(int index) {
  switch (index) {
    case 1: go(scene::playerManagerStats); break;
    case 2: go(scene::showCalendar); break;
    case 3:
      game.handover.pageStart = 1;
      go(scene::displayRankings);
      break;
    case 4: go(scene::gameMenu); break;
    case 5: go(scene::displayRecords); break;
    case 6: go(scene::showStable); break;
    case 7: advanceGame(); break;
    default: break;
  }
}

void HubScene::advanceGame() {
  World& w = game.world;
  // The automatic slot holds the world as it stood on the hub: before the
  // night or the cancellation on a Saturday, before the update on a Sunday.
  const bool weekend = w.dayText == "Saturday" || w.dayText == "Sunday";
  if (weekend && !autoSaveGame(w, game.clock, game.store)) {
    // The player must not believe his week is kept. The day waits for a
    // tap on her, or moves on by itself as every automatic screen does.
    unsavedLayer_->visible = true;
    if (game.debugAutoPlay) after(1000, [this] { openTheDay(); });
    return;
  }
  openTheDay();
}

void HubScene::openTheDay() {
  World& w = game.world;
  switch (openDay(w)) {
    case DayOpening::FightNight:
      game.handover.eventCancelled = false;
      go(scene::preEventCard);
      break;
    case DayOpening::CallOff:
      game.handover.eventCancelled = true;
      go(scene::dailyUpdate);
      break;
    case DayOpening::Work:  // the flag is left as it stands
      go(scene::dailyUpdate);
      break;
  }
}

}  // namespace gm
