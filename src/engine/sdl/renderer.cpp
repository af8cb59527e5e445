/*
 * Paints the display tree through SDL, either with a renderer it is given or offscreen into a
 * pixel array that can be saved as PNG. draw walks the tree from the root, maps canvas rectangles
 * to pixels with a fit, and fetches textures from two caches: images by name, texts by block
 * address. The offscreen path makes a software renderer over a surface, draws one frame and copies
 * the pixels out. writePng encodes a frame in memory first and only then opens the file.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/printable.h"
#include "engine/store.h"

namespace gm {

Renderer::~Renderer() { dropTextures(); }

void Renderer::dropTextures() {
  for (auto& [n, t] : images_)
    if (t) SDL_DestroyTexture(t);
  images_.clear();
  for (auto& [b, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  texts_.clear();
}

SDL_Texture* Renderer::imageTexture(const std::string& name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = engine_.images().loadSurface(name)) {
    t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
  }
  // A failed load is kept as nullptr too, so a missing image is not tried again until
  // dropTextures.
  images_[name] = t;
  return t;
}

SDL_Texture* Renderer::textTexture(const TextBlockPtr& block) {
  // A block not seen before gets an empty entry, filled below. If making the texture fails, the
  // entry stays null and the next draw tries again.
  TextTexture& entry = texts_[block.get()];
  // An expired entry belonged to a block that is gone; this one only shares its address.
  if (entry.texture && entry.block.expired()) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (!entry.texture) {
    entry.block = block;
    entry.texture = SDL_CreateTextureFromSurface(r_, block->surface);
  }
  return entry.texture;
}

namespace {
// Both edges are rounded and the size is their difference, so rectangles that share an edge on the
// canvas meet in the window with no gap or overlap. At scale 1.5 and offset 0, x from 1 to 2
// becomes 1.5 to 3, rounded 2 to 3, one pixel wide; x from 2 to 3 becomes 3 to 4.5, rounded 3 to
// 5, two wide.
SDL_Rect toWindow(const Rect& b, const CanvasFit& fit) {
  const float x0 = fit.offsetX + b.x * fit.scale, y0 = fit.offsetY + b.y * fit.scale;
  const float x1 = fit.offsetX + b.right() * fit.scale, y1 = fit.offsetY + b.bottom() * fit.scale;
  const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
  return {ix, iy, static_cast<int>(std::lround(x1)) - ix, static_cast<int>(std::lround(y1)) - iy};
}
// Clamped first, so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

void Renderer::draw(const CanvasFit& fit, bool withTexts) {
  // Bars wherever the shown part of the canvas does not reach, and only that
  // part drawn.
  SDL_SetRenderDrawColor(r_, byte(kBarColour.r), byte(kBarColour.g), byte(kBarColour.b), 255);
  SDL_RenderClear(r_);
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  const Rect& v = fit.visible;
  // The overlap of the visible area and the canvas runs from the larger start to the smaller end.
  // A visible area starting at x -100 gives x0 = 0, and the strip left of it stays in the bar
  // colour.
  const float x0 = std::max(v.x, canvas.x), y0 = std::max(v.y, canvas.y);
  const Rect shown{x0, y0, std::min(v.right(), canvas.right()) - x0, std::min(v.bottom(), canvas.bottom()) - y0};
  const SDL_Rect clip = toWindow(shown, fit);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderFillRect(r_, &clip);
  SDL_RenderSetClipRect(r_, &clip);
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
      if (!withTexts) return;
      const TextBlockPtr& b = txt->blockPtr();
      if (!b || !b->surface) return;
      SDL_Texture* t = textTexture(b);
      if (!t) return;
      SDL_Rect d = toWindow(txt->drawnArea(), fit);
      // The glyphs are white, so the modulation gives them the text's colour. It is set at each
      // draw, as texts that share a block share its texture but may differ in colour.
      SDL_SetTextureColorMod(t, byte(txt->color.r), byte(txt->color.g), byte(txt->color.b));
      SDL_RenderCopy(r_, t, nullptr, &d);
    } else if (auto rect = dynamic_cast<const Rectangle*>(&o)) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, byte(rect->color.r), byte(rect->color.g), byte(rect->color.b), byte(rect->alpha));
      SDL_Rect d = toWindow(rect->bounds(), fit);
      SDL_RenderFillRect(r_, &d);
    }
  };
  visit(engine_.root());
  SDL_RenderSetClipRect(r_, nullptr);
  // Texts that changed while shown (clocks, commentary) leave textures of blocks now gone.
  std::erase_if(texts_, [](auto& kv) {
    if (!kv.second.block.expired()) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
}

namespace {
// The frame drawn offscreen at w x h pixels with a renderer of its own.
std::optional<Frame> renderOffscreen(Engine& engine, int w, int h, const CanvasFit& fit, bool withTexts) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) {
    std::cerr << "glovemont: cannot make an offscreen frame: " << SDL_GetError() << "\n";
    return std::nullopt;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  std::optional<Frame> frame;
  if (r) {
    {
      // The inner scope ends the Renderer, and with it its textures, before SDL_DestroyRenderer;
      // that call frees the textures too, and the destructor would then free them a second time.
      Renderer renderer(r, engine);
      renderer.draw(fit, withTexts);
      // SDL may queue drawing calls; presenting flushes them into the surface before its pixels
      // are read.
      SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    frame.emplace();
    frame->w = w, frame->h = h;
    frame->argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_LockSurface(target);
    // Copied row by row, since a surface's pitch may be longer than w * 4 bytes while the frame
    // has no padding.
    for (int y = 0; y < h; ++y)
      std::memcpy(&frame->argb[static_cast<size_t>(y) * static_cast<size_t>(w)],
                  static_cast<const Uint8*>(target->pixels) + static_cast<ptrdiff_t>(y) * target->pitch,
                  static_cast<size_t>(w) * sizeof(uint32_t));
    SDL_UnlockSurface(target);
  } else {
    std::cerr << "glovemont: no software renderer: " << SDL_GetError() << "\n";
  }
  SDL_FreeSurface(target);
  return frame;
}
}  // namespace

std::optional<Frame> renderFrame(Engine& engine, bool withTexts) {
  CanvasFit fit;
  fit.visible = {0, 0, kCanvasWidth, kCanvasHeight};
  return renderOffscreen(engine, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), fit, withTexts);
}

std::optional<Frame> renderDisplay(Engine& engine) {
  return renderOffscreen(engine, engine.displayWidth(), engine.displayHeight(), engine.displayFit(), true);
}

namespace {
// IMG_SavePNG takes no notice of a write that fails (a full disk, a file size
// limit) and reports the image saved: it is made in memory here instead, and
// written out with every failure seen.
size_t appendPng(SDL_RWops* rw, const void* data, size_t size, size_t n) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
  return n;
}
Sint64 pngTell(SDL_RWops* rw, Sint64 offset, int whence) {
  // A zero move from the current place is how SDL_RWtell asks for the position, and the answer is
  // the bytes gathered so far. Any other seek is refused, as appendPng can only add at the end.
  if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("a PNG in memory is written straight through");
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 noSize(SDL_RWops*) { return -1; }
size_t noRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int closePng(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// 0 once the whole of it is in the file, else the system's reason.
int writeFile(const std::string& file, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = writeAll(fd, bytes.data(), bytes.size());
  // close can report a write that failed late; an error from the writing itself is kept, as it
  // came first.
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}
}  // namespace

bool writePng(const Frame& frame, const std::string& file) {
  // The surface borrows the frame's pixels without copying them, so the frame must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.argb.data()), frame.w, frame.h, 32,
                                                      frame.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    std::cerr << "glovemont: cannot write " << printable(file) << ": " << SDL_GetError() << "\n";
    return false;
  }
  std::string png;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw) {
    rw->hidden.unknown.data1 = &png;
    rw->size = noSize;
    rw->read = noRead;
    rw->write = appendPng;
    rw->seek = pngTell;
    rw->close = closePng;
  }
  // The last argument has SDL_image close rw, which frees it through closePng. The file has not
  // been opened yet, so a failed encoding leaves an older one as it was.
  const bool made = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  if (!made) {
    std::cerr << "glovemont: cannot write " << printable(file) << ": " << printable(IMG_GetError()) << "\n";
    return false;
  }
  if (const int e = writeFile(file, png); e != 0) {
    std::cerr << "glovemont: cannot write " << printable(file) << ": " << std::strerror(e) << "\n";
    return false;
  }
  return true;
}

bool renderToPng(Engine& engine, const std::string& file) {
  const auto frame = renderDisplay(engine);
  return frame && writePng(*frame, file);
}

}  // namespace gm
