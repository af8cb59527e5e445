/*
 * Starts the game and returns its exit code: 2 for a bad argument, 1 when SDL fails to start, else
 * what runWindow gives. The data directory comes from --data-dir, else SDL's preference path, else
 * glovemont-data under the current directory; the log, the store and the settings all use it.
 */
#include <cstring>
#include <filesystem>
#include <iostream>

#include <SDL.h>

#include "engine/ads.h"
#include "engine/analytics.h"
#include "engine/engine.h"
#include "engine/process.h"
#include "engine/sdl/paths.h"
#include "engine/sdl/window.h"
#include "engine/store.h"
#include "scripts/game/config.h"
#include "scripts/game/game.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  gm::ignoreFileSizeSignal();
  fs::path dataDir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) dataDir = argv[++i];
    else {
      std::cerr << "usage: glovemont [--data-dir DIR]\n";
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::cerr << "glovemont: SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  if (dataDir.empty()) {
    if (char* pref = SDL_GetPrefPath("Glovemont", "Glovemont")) {
      dataDir = pref;
      SDL_free(pref);
    } else {
      dataDir = fs::current_path() / "glovemont-data";
    }
  }
  int code;
  {
    // These live in an inner block so that their destructors run, last declared first, before
    // SDL_Quit; engine is declared before ads and game, which are built on it.
    gm::SystemClock clock;
    gm::Engine engine(gm::defaultAssetDir(), clock);
    gm::FileAnalytics analytics(dataDir / "analytics.log", clock);
    gm::HouseAdService ads(engine, gm::houseAd());
    gm::JsonStore store(dataDir);
    gm::Game game(engine, analytics, ads, store, gm::loadSettings(dataDir, gm::processEnvironment()));
    game.random.reseed(clock);
    code = gm::runWindow(engine, gm::AppConfig::displayName, [&] { gm::startUp(game, std::cout); });
    engine.scenes().shutdown();
  }
  SDL_Quit();
  return code;
}
