#include "engine/sdl/paths.h"

#include <cstdlib>

#include <SDL.h>

namespace gm {

namespace fs = std::filesystem;

fs::path defaultAssetDir() {
  if (const char* env = std::getenv("GLOVEMONT_ASSETS"); env && *env) return env;
  // Beside the program first (an installed copy), then the build tree.
  if (char* base = SDL_GetBasePath()) {
    fs::path p = base;
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(p / "images", ec)) return p;
  }
  return GLOVEMONT_ASSET_DIR;
}

}  // namespace gm
