#include <gtest/gtest.h>

#include <filesystem>

#include "../support/display_shapes.h"
#include "../support/game_in_progress.h"
#include "../support/layout.h"
#include "app/session.h"

using namespace gm;
namespace fs = std::filesystem;

// Every registered scene can be created, shown, hidden and destroyed, and
// every image it names exists; each is laid out cleanly as it is shown, on
// every display shape.
TEST(AllScenes, EachShowsAndGoesWithoutMissingImages) {
  SessionOptions o;
  o.dataDir = fs::temp_directory_path() / ("glovemont-all-scenes-" + std::to_string(::getpid()));
  o.seed = 5;
  o.nowEpoch = 1700000000;
  Session probe(o);
  const auto names = probe.engine.scenes().names();
  ASSERT_FALSE(names.empty());
  for (const auto& shape : gm::testing::kDisplayShapes) {
    o.displayWidth = shape.w, o.displayHeight = shape.h;
    for (const auto& name : names) {
      Session s(o);
      gm::testing::setGameInProgress(s.game);
      // A scene may pass straight on (the ranking's reload does), but it must
      // have been shown; the layout is checked on the first screen that stays.
      bool shown = false;
      s.engine.scenes().onShown = [&](const std::string& n) { shown = shown || n == name; };
      ASSERT_TRUE(s.go(name)) << name;
      EXPECT_TRUE(shown) << name << " was never shown";
      for (const std::string& f : gm::testing::layoutFaults(s.engine))
        ADD_FAILURE() << name << " at " << shape.name << ": " << f;
      s.wait(200);
      s.go("scripts.start");
      s.wait(50);
      EXPECT_TRUE(s.engine.images().missing().empty())
          << name << " names a missing image: " << *s.engine.images().missing().begin();
    }
  }
  fs::remove_all(o.dataDir);
}
