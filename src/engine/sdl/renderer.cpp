#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"

namespace gm {

Renderer::~Renderer() {
  for (auto& [n, t] : images_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* Renderer::imageTexture(const std::string& name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = engine_.images().loadSurface(name)) {
    t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
  }
  images_[name] = t;
  return t;
}

namespace {
SDL_Rect toWindow(const Rect& b, const CanvasFit& fit) {
  const float x0 = fit.offsetX + b.x * fit.scale, y0 = fit.offsetY + b.y * fit.scale;
  const float x1 = fit.offsetX + b.right() * fit.scale, y1 = fit.offsetY + b.bottom() * fit.scale;
  const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
  return {ix, iy, static_cast<int>(std::lround(x1)) - ix, static_cast<int>(std::lround(y1)) - iy};
}
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

void Renderer::draw(const CanvasFit& fit) {
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& o) {
    if (!o.visible) return;
    if (auto g = dynamic_cast<const Group*>(&o)) {
      for (auto& c : g->children()) visit(*c);
    } else if (auto img = dynamic_cast<const Image*>(&o)) {
      if (!img->loaded()) return;
      if (SDL_Texture* t = imageTexture(img->path())) {
        SDL_Rect d = toWindow(img->bounds(), fit);
        SDL_RenderCopy(r_, t, nullptr, &d);
      }
    } else if (auto txt = dynamic_cast<const Text*>(&o)) {
      const TextBlock* b = txt->block();
      if (!b || !b->surface) return;
      if (b->textureOwner != r_) {
        if (b->texture) SDL_DestroyTexture(b->texture);
        b->texture = SDL_CreateTextureFromSurface(r_, b->surface);
        b->textureOwner = r_;
      }
      if (!b->texture) return;
      Rect box = txt->bounds();
      const float s = txt->worldScale();
      // Within a wrapped box the block sits left, centred or right, as its lines do.
      float dx = 0;
      if (txt->wrapWidth() > 0 && txt->align() == Align::Center) dx = (box.w - b->w * s) / 2;
      if (txt->wrapWidth() > 0 && txt->align() == Align::Right) dx = box.w - b->w * s;
      Rect area{box.x + dx, box.y, b->w * s, b->h * s};
      SDL_Rect d = toWindow(area, fit);
      SDL_SetTextureColorMod(b->texture, byte(txt->color.r), byte(txt->color.g), byte(txt->color.b));
      SDL_RenderCopy(r_, b->texture, nullptr, &d);
    } else if (auto rect = dynamic_cast<const Rectangle*>(&o)) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, byte(rect->color.r), byte(rect->color.g), byte(rect->color.b), byte(rect->alpha));
      SDL_Rect d = toWindow(rect->bounds(), fit);
      SDL_RenderFillRect(r_, &d);
    }
  };
  visit(engine_.root());
}

bool renderToPng(Engine& engine, const std::string& file) {
  const int w = static_cast<int>(kCanvasWidth), h = static_cast<int>(kCanvasHeight);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) {
    std::cerr << "glovemont: cannot make an offscreen frame: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  bool ok = false;
  if (r) {
    {
      Renderer renderer(r, engine);
      CanvasFit fit;
      fit.visible = {0, 0, kCanvasWidth, kCanvasHeight};
      renderer.draw(fit);
      SDL_RenderPresent(r);
    }
    ok = IMG_SavePNG(target, file.c_str()) == 0;
    if (!ok) std::cerr << "glovemont: cannot write " << file << ": " << IMG_GetError() << "\n";
    SDL_DestroyRenderer(r);
  } else {
    std::cerr << "glovemont: no software renderer: " << SDL_GetError() << "\n";
  }
  SDL_FreeSurface(target);
  return ok;
}

}  // namespace gm
