#include <gtest/gtest.h>

#include <filesystem>

#include "../support/layout.h"
#include "app/session.h"
#include "rules/contracts.h"
#include "rules/world_gen.h"

using namespace gm;
namespace fs = std::filesystem;

// Every registered scene can be created, shown, hidden and destroyed, and
// every image it names exists; each is laid out cleanly as it is shown.
TEST(AllScenes, EachShowsAndGoesWithoutMissingImages) {
  SessionOptions o;
  o.dataDir = fs::temp_directory_path() / ("glovemont-all-scenes-" + std::to_string(::getpid()));
  o.seed = 5;
  o.nowEpoch = 1700000000;
  Session probe(o);
  const auto names = probe.engine.scenes().names();
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    Session s(o);
    // A game in progress: a world, two boxers of the player's, the first card booked.
    generateWorld(s.game.world, s.game.random, s.game.clock);
    for (int licence : {96, 99}) {
      s.game.world.boxer[licence].PlayerStable = 1;
      startContract(s.game.world.boxer[licence], standardContractTerms(s.game.world.boxer[licence].Age, 96));
    }
    s.game.world.player.stableFighter[1] = 96;
    s.game.world.player.stableFighter[2] = 99;
    s.game.world.player.stableFighters = 2;
    calculateInitialCards(s.game.world, s.game.random, s.game.handover);
    s.game.handover.eventIndex = 1;
    // A scene may pass straight on (the ranking's reload does), but it must
    // have been shown; the layout is checked on the first screen that stays.
    bool shown = false;
    s.engine.scenes().onShown = [&](const std::string& n) { shown = shown || n == name; };
    ASSERT_TRUE(s.go(name)) << name;
    EXPECT_TRUE(shown) << name << " was never shown";
    for (const std::string& f : gm::testing::layoutFaults(s.engine)) ADD_FAILURE() << name << ": " << f;
    s.wait(200);
    s.go("scripts.start");
    s.wait(50);
    EXPECT_TRUE(s.engine.images().missing().empty())
        << name << " names a missing image: " << *s.engine.images().missing().begin();
  }
  fs::remove_all(o.dataDir);
}
