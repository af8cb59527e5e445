#include "scripts/registry.h"

#include <memory>

#include "engine/scene.h"
#include "game.h"
#include "scripts/shell/game.h"
#include "scripts/shell/game_menu.h"
#include "scripts/shell/load_screen.h"
#include "scripts/shell/save_screen.h"
#include "scripts/shell/show_inter_ad.h"
#include "scripts/shell/start.h"
#include "scripts/shell/start_load_game.h"

namespace gm {

namespace {
template <typename S>
void add(SceneManager& m, Game& g, const char* name) {
  m.add(name, [&g] { return std::make_unique<S>(g); });
}
}  // namespace

void registerScenes(SceneManager& m, Game& g) {
  add<HubScene>(m, g, "scripts.game");
  add<GameMenuScene>(m, g, "scripts.game_menu");
  add<LoadScreenScene>(m, g, "scripts.load_screen");
  add<SaveScreenScene>(m, g, "scripts.save_screen");
  add<ShowInterAdEvent>(m, g, "scripts.show_inter_ad_event");
  add<ShowInterAdQuit>(m, g, "scripts.show_inter_ad_quit");
  add<ShowInterAdStart>(m, g, "scripts.show_inter_ad_start");
  add<StartScene>(m, g, "scripts.start");
  add<StartLoadGameScene>(m, g, "scripts.start_load_game");
}

}  // namespace gm
