#pragma once

namespace gm {

constexpr float kCanvasWidth = 1280.f;
constexpr float kCanvasHeight = 962.f;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1;
  bool operator==(const Color&) const = default;
};

// The calm colour of the bars beside a canvas that does not fill its window:
// the navy of the game's backgrounds.
constexpr Color kBarColour{15 / 255.f, 26 / 255.f, 51 / 255.f};

// The widest band of the canvas that every screen's layout holds in: its
// full width at 16:9, centred.
constexpr Rect kWidestBand{0, (kCanvasHeight - 720) / 2, kCanvasWidth, 720};

// Where the canvas stands in a window.
struct CanvasFit {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // window pixels of the canvas origin
  Rect visible;                     // the part of the canvas that is on screen, in canvas units
};

// How the fixed canvas fills a window: one factor for both directions (the
// larger of the two ratios), centred, the overflow cropped. A window wider
// than 16:9 would crop more than any screen's layout allows; it shows the
// 16:9 band instead, with bars at the sides.
CanvasFit fitCanvas(int windowW, int windowH);

// The part `area` of the canvas shown whole in a window, as large as fits and
// centred; what lies beyond it is covered by bars.
CanvasFit containCanvas(const Rect& area, int windowW, int windowH);

}  // namespace gm
