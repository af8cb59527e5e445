// Not part of the test program: CTest compiles it on its own. As it stands it
// compiles; with FAULT set to one of the cases below it must not, each for its
// own reason (see CMakeLists.txt).
#include <string>

#include "scripts/game_scene.h"

namespace {

[[maybe_unused]] void leave(gm::GameScene& s) {
#if !defined(FAULT)
  s.go(gm::scene::gameMenu);
  const gm::SceneName kept = gm::scene::all[0];
  s.go(kept);
#elif FAULT == 1
  s.go(gm::SceneName{"scripts.not_there"});
#elif FAULT == 2
  gm::SceneName made{"scripts.not_there"};
  s.go(made);
#elif FAULT == 3
  s.go("scripts.not_there");
#elif FAULT == 4
  s.go(std::string("scripts.not_there"));
#elif FAULT == 5
  gm::SceneName changed = gm::scene::gameMenu;
  changed.name = "scripts.not_there";
  s.go(changed);
#endif
}

}  // namespace
