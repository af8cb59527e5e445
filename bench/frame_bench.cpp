/*
 * Times drawing and presenting one engine scene through a software renderer that writes into an
 * in-memory surface rather than a window. The scene is built once, before the timed loop, and each
 * iteration draws it again.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sdl/renderer.h"
#include "ui/button.h"

using namespace gm;

// One offscreen frame of a busy screen: a full background, ten buttons, twenty texts.
static void BM_RenderFrame(benchmark::State& state) {
  ManualClock clock;
  Engine engine(GLOVEMONT_ASSET_DIR, clock, &clock);
  Group& view = engine.sceneLayer().addGroup();
  view.addImage("images/ralo_rankings_bkgnd.jpg").setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  // Rows are 70 apart, so the ten buttons run from y = 100 to 730.
  for (int i = 0; i < 10; ++i) addRowButton(view, "Stats", 1100, 100 + i * 70.f, i + 1);
  for (int i = 0; i < 20; ++i) view.addText("Text line number " + std::to_string(i), 300, 40 + i * 44.f, 24);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    // The inner scope ends the Renderer before the SDL renderer it was given is destroyed.
    Renderer renderer(r, engine);
    CanvasFit fit;
    fit.visible = {0, 0, kCanvasWidth, kCanvasHeight};
    for (auto _ : state) {
      renderer.draw(fit);
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
