#pragma once

namespace gm {

constexpr float kCanvasWidth = 1280.f;
constexpr float kCanvasHeight = 962.f;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

struct Color {
  float r = 1, g = 1, b = 1;
  bool operator==(const Color&) const = default;
};

// How the fixed canvas fills a window: one factor for both directions (the
// larger of the two ratios), centred, the overflow cropped.
struct CanvasFit {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // window pixels of the canvas origin
  Rect visible;                     // the part of the canvas that is on screen, in canvas units
};
CanvasFit fitCanvas(int windowW, int windowH);

}  // namespace gm
