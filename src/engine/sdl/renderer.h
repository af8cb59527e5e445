#pragma once
#include <map>
#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gm {

class Engine;

// Draws the engine's display tree with an SDL renderer, the canvas placed by a fit.
class Renderer {
 public:
  Renderer(SDL_Renderer* r, Engine& engine) : r_(r), engine_(engine) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  void draw(const CanvasFit& fit);

 private:
  SDL_Texture* imageTexture(const std::string& name);
  SDL_Renderer* r_;
  Engine& engine_;
  std::map<std::string, SDL_Texture*> images_;
};

// Renders the current frame offscreen at canvas size and writes it as PNG.
bool renderToPng(Engine& engine, const std::string& file);

}  // namespace gm
