#include "scripts/registry.h"

#include <memory>

#include "engine/scene.h"
#include "game.h"
#include "scripts/shell/start.h"

namespace gm {

namespace {
template <typename S>
void add(SceneManager& m, Game& g, const char* name) {
  m.add(name, [&g] { return std::make_unique<S>(g); });
}
}  // namespace

void registerScenes(SceneManager& m, Game& g) {
  add<StartScene>(m, g, "scripts.start");
}

}  // namespace gm
