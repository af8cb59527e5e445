#include "scripts/shell/start_load_game.h"

#include "engine/engine.h"
#include "rules/booking.h"
#include "saves/saves.h"

namespace gm {

void StartLoadGameScene::create() {
  auto& bg = view().addImage("images/ralo_book_match_bkgnd.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  slots_.build(view(), 3, slotListX, kCanvasHeight / 2);
  const float cy = kCanvasHeight / 2;
  buttons_.push_back(addCommandButton(view(), "Load", slotColumnX, cy, 1));
  buttons_.push_back(addCommandButton(view(), "Back", slotColumnX, cy + slotStep, 2));
}

void StartLoadGameScene::willShow() {
  slots_.choose(1);
  slots_.forget();
  slots_.onChoose(*this, [](int) {});
  onButtons(*this, buttons_, [this](int index) { command(index); });
}

void StartLoadGameScene::didShow() {
  readLabels();
  bool any = false;
  for (int n = 1; n <= 3; ++n) any = any || slots_.exists(n);
  // The interstitial is asked for before the player has chosen, so it has
  // time to load; with nothing to load, the wait screen has nothing to wait for.
  if (any) {
    game.analytics.log("Start Load: Ad requested");
    game.handover.adState = "null";
    game.ads.loadInterstitial();
  } else {
    game.handover.adState = "failed";
  }
}

void StartLoadGameScene::readLabels() { slots_.setLabels(readSlotLabels(game.store, {1, 2, 3})); }

void StartLoadGameScene::command(int index) {
  switch (index) {
    case 1:
      if (!slots_.exists(slots_.chosen())) break;
      // Logged only once the slot has really been loaded.
      if (!restoreGame(game.world, game.store, slots_.chosen())) {
        readLabels();
        break;
      }
      game.analytics.log("Start Game: Process Load");
      repairMatchBookings(game.world);
      go(scene::showInterAdStart);
      break;
    case 2: go(scene::start); break;
    default: break;
  }
}

}  // namespace gm
