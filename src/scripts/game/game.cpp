/*
 * Wires one game to its services and opens its first scene. startUp copies the switches from the
 * settings, starts analytics and ads, resets the hand-over values and registers the scenes. From
 * then on ad events arrive through onAdEvent, which keeps the last one as a short text for the
 * scenes to read.
 */
#include "scripts/game/game.h"

#include "scripts/registry.h"
#include "scripts/scene_names.h"

namespace gm {

HouseAd houseAd() { return {"images/house_ad.png", "images/house_banner.png"}; }

// An error outranks the phase, and an event that matches no case leaves "null", so an older state
// does not linger.
void Game::onAdEvent(const AdEvent& e) {
  handover.adState = "null";
  if (e.isError) handover.adState = "failed";
  else if (e.phase == "loaded") handover.adState = "loaded";
  else if (e.phase == "shown") handover.adState = "shown";
}

namespace {
void warn(std::ostream& console, const char* line) {
  const std::string stars(32, '*');
  console << stars << "\n" << line << "\n" << stars << "\n";
  console.flush();
}
}  // namespace

void startUp(Game& game, std::ostream& console) {
  game.analytics.start(game.settings.analyticsKey);
  game.debugAutoPlay = game.settings.debugAutoPlay;
  if (game.debugAutoPlay) warn(console, "WARNING - debugAutoPlay is ON!!!");
  game.adTestMode = game.settings.adTestMode;
  if (game.adTestMode) warn(console, "WARNING - adTestMode is ON!!!");
  game.handover.adState = "null";
  game.handover.adWaitLimitSecs = 15;
  // The listener holds game by reference, so game must outlive the ad service's use of it.
  game.ads.start([&game](const AdEvent& e) { game.onAdEvent(e); }, game.settings.adKey, game.adTestMode);
  // The store, the name pools and the text colours are ready-made; the rest of
  // the hand-over values take their start-up values.
  Handover fresh;
  // Carried over because the listener is already registered and may have changed the state.
  fresh.adState = game.handover.adState;
  fresh.adWaitLimitSecs = game.handover.adWaitLimitSecs;
  game.handover = fresh;
  registerScenes(game.engine.scenes(), game);
  game.engine.scenes().go(scene::start.name);
  game.engine.scenes().applyPending();
}

}  // namespace gm
