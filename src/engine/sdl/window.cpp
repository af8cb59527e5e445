#include "engine/sdl/window.h"

#include <algorithm>
#include <iostream>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/sdl/renderer.h"

namespace gm {

int runWindow(Engine& engine, const char* title, const std::function<void()>& ready) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "glovemont: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touches arrive as finger events; mouse events made from them would act twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  // On a phone the status bar is hidden by running fullscreen, from the start,
  // so the first scene is laid out for the screen it gets.
  flags |= SDL_WINDOW_FULLSCREEN;
#endif
  // On a desktop, the largest window of the canvas's shape that fits the
  // display, so nothing is cropped; on a resize the screen on show stays
  // whole in the window, and scenes shown from then on are laid out for the
  // new shape.
  int winW = static_cast<int>(kCanvasWidth), winH = static_cast<int>(kCanvasHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const float s = std::min({1.f, usable.w / kCanvasWidth, (usable.h - 40) / kCanvasHeight});
    if (s > 0.2f) winW = static_cast<int>(kCanvasWidth * s), winH = static_cast<int>(kCanvasHeight * s);
  }
  SDL_Window* win = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags);
  if (!win) {
    std::cerr << "glovemont: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::cerr << "glovemont: no renderer: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(win);
    return 1;
  }
  {
    Renderer renderer(r, engine);
    // The engine keeps the screen on show fitted into the new size; the window only tells it the size.
    auto refit = [&] {
      int w, h;
      SDL_GetRendererOutputSize(r, &w, &h);
      engine.setDisplaySize(w, h);
    };
    refit();
    if (ready) ready();
    Uint64 last = SDL_GetPerformanceCounter();
    double carry = 0;
    bool idleOff = false;
    bool running = true;
    while (running) {
      int outW = 1, outH = 1;
      SDL_GetWindowSize(win, &winW, &winH);
      SDL_GetRendererOutputSize(r, &outW, &outH);
      const float pxPerPoint = winW > 0 ? static_cast<float>(outW) / winW : 1.f;
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT:
            running = false;
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refit();
            break;
          case SDL_RENDER_DEVICE_RESET:
            // A lost device takes every texture with it; the next frame makes them anew.
            renderer.dropTextures();
            break;
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            engine.touchAtPixel(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                e.button.x * pxPerPoint, e.button.y * pxPerPoint);
            break;
          case SDL_MOUSEMOTION:
            if (!(e.motion.state & SDL_BUTTON_LMASK)) break;
            engine.touchAtPixel(TouchPhase::Moved, e.motion.x * pxPerPoint, e.motion.y * pxPerPoint);
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION: {
            const TouchPhase p = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
            engine.touchAtPixel(p, e.tfinger.x * outW, e.tfinger.y * outH);
            break;
          }
          default:
            break;
        }
      }
      // A fixed step of 1/60 s, however fast the display refreshes.
      const Uint64 nowCount = SDL_GetPerformanceCounter();
      carry += static_cast<double>(nowCount - last) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
      last = nowCount;
      if (carry > 250) carry = 250;
      while (carry >= Engine::kFrameMs) {
        engine.frame();
        carry -= Engine::kFrameMs;
      }
      if (engine.idleTimerDisabled() != idleOff) {
        idleOff = engine.idleTimerDisabled();
        if (idleOff) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
      }
      renderer.draw(engine.displayFit());
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  return 0;
}

}  // namespace gm
