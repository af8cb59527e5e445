// Converts one PNG into a JPEG for the build's image step: png2jpg in.png out.jpg [quality]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: png2jpg in.png out.jpg [quality 1-100]\n");
    return 2;
  }
  int quality = 90;
  if (argc == 4) {
    quality = std::atoi(argv[3]);
    if (quality < 1 || quality > 100) {
      std::fprintf(stderr, "png2jpg: quality must be 1 to 100, got '%s'\n", argv[3]);
      return 2;
    }
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_Surface* image = IMG_Load(argv[1]);
  if (image == nullptr) {
    std::fprintf(stderr, "png2jpg: cannot read %s: %s\n", argv[1], IMG_GetError());
    IMG_Quit();
    return 1;
  }
  // JPEG has no alpha: flatten onto an opaque RGB surface first.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(image);
  if (rgb == nullptr) {
    std::fprintf(stderr, "png2jpg: cannot convert %s: %s\n", argv[1], SDL_GetError());
    IMG_Quit();
    return 1;
  }
  const int rc = IMG_SaveJPG(rgb, argv[2], quality);
  SDL_FreeSurface(rgb);
  IMG_Quit();
  if (rc != 0) {
    std::fprintf(stderr, "png2jpg: cannot write %s: %s\n", argv[2], IMG_GetError());
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
