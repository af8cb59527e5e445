#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "engine/ads.h"
#include "engine/analytics.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/store.h"
#include "model/handover.h"
#include "model/world.h"
#include "scripts/game/config.h"

namespace gm {

// One game: the world, the hand-over values and the services, passed by
// reference to every scene. Nothing of it is global, so tests can run many.
class Game {
 public:
  Game(Engine& engine, Analytics& analytics, AdService& ads, JsonStore& store, Settings settings)
      : engine(engine), clock(engine.clock()), analytics(analytics), ads(ads), store(store), settings(std::move(settings)) {}

  Engine& engine;
  Clock& clock;
  Analytics& analytics;
  AdService& ads;
  JsonStore& store;
  Settings settings;
  Random random;

  // Game-wide values set at start-up.
  bool debugAutoPlay = false;
  bool adTestMode = false;

  World world;
  Handover handover;

  // The advertising service's listener: its last event, as the ad state.
  void onAdEvent(const AdEvent& e);
};

// The game's own advertisement, shown where no ad network is.
HouseAd houseAd();

// Start-up in its fixed order, ending with the title scene. Warnings for the
// debug switches go to console.
void startUp(Game& game, std::ostream& console);

}  // namespace gm
