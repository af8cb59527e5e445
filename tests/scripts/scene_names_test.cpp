#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "app/session.h"
#include "scripts/scene_names.h"

namespace gm {
namespace {

// The constants and the registered scenes are one set: a constant with no
// scene leads nowhere, a scene with no constant is reached by no other scene,
// and two constants of one name would hide a scene that is not there.
TEST(SceneNames, TheConstantsAreTheRegisteredScenesEachOnce) {
  std::set<std::string> constants;
  for (const SceneName& n : scene::all) EXPECT_TRUE(constants.insert(n.name).second) << n.name << " twice";

  SessionOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / ("glovemont-scene-names-" + std::to_string(::getpid()));
  o.seed = 5;
  o.nowEpoch = 1700000000;
  {
    Session s(o);
    const std::vector<std::string> names = s.engine.scenes().names();
    const std::set<std::string> registered(names.begin(), names.end());
    for (const std::string& n : constants) EXPECT_TRUE(registered.count(n)) << n << " has a constant but no scene";
    for (const std::string& n : registered) EXPECT_TRUE(constants.count(n)) << n << " is registered without a constant";
  }
  std::filesystem::remove_all(o.dataDir);
}

}  // namespace
}  // namespace gm
