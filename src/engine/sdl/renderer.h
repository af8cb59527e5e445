#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gm {

class Engine;

// Draws the engine's display tree with an SDL renderer, the canvas placed by a fit.
// Every texture it makes belongs to it and to its SDL renderer: they go together,
// so no texture is ever drawn by a renderer that did not make it.
class Renderer {
 public:
  Renderer(SDL_Renderer* r, Engine& engine) : r_(r), engine_(engine) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // withTexts false leaves every text out: the art alone, for checking what stands behind them.
  void draw(const CanvasFit& fit, bool withTexts = true);
  // Forgets every texture; the next draw makes them again (the device was reset).
  void dropTextures();

 private:
  SDL_Texture* imageTexture(const std::string& name);
  SDL_Texture* textTexture(const TextBlockPtr& block);
  SDL_Renderer* r_;
  Engine& engine_;
  std::map<std::string, SDL_Texture*> images_;
  // By block; the weak pointer tells a live block from a new one made at a freed one's address.
  struct TextTexture {
    std::weak_ptr<const TextBlock> block;
    SDL_Texture* texture = nullptr;
  };
  std::unordered_map<const TextBlock*, TextTexture> texts_;
};

// One frame's pixels, 0xAARRGGBB, row by row.
struct Frame {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;
  uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
};

// Renders the whole canvas offscreen at canvas size with a renderer of its own.
std::optional<Frame> renderFrame(Engine& engine, bool withTexts = true);
// Renders what the display shows, at the display's size, bars included.
std::optional<Frame> renderDisplay(Engine& engine);
bool writePng(const Frame& frame, const std::string& file);
// renderDisplay and writePng: what the player sees now, as PNG.
bool renderToPng(Engine& engine, const std::string& file);

}  // namespace gm
