/*
 * Turns a window size into the scale and offsets that map canvas units to window pixels: window =
 * offset + canvas * scale.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cstdint>

namespace gm {

CanvasFit fitCanvas(int windowW, int windowH) {
  CanvasFit f;
  if (windowW <= 0 || windowH <= 0) {
    f.visible = {0, 0, kCanvasWidth, kCanvasHeight};
    return f;
  }
  if (static_cast<int64_t>(windowW) * 9 > static_cast<int64_t>(windowH) * 16)
    return containCanvas(kWidestBand, windowW, windowH);
  f.scale = std::max(windowW / kCanvasWidth, windowH / kCanvasHeight);
  f.offsetX = (windowW - kCanvasWidth * f.scale) / 2;
  f.offsetY = (windowH - kCanvasHeight * f.scale) / 2;
  // A 1600 x 1200 window takes scale 1.25 (over 1.247), so 1280 x 960 units show and one unit is
  // cropped at top and bottom.
  const float vw = windowW / f.scale, vh = windowH / f.scale;
  f.visible = {(kCanvasWidth - vw) / 2, (kCanvasHeight - vh) / 2, vw, vh};
  return f;
}

CanvasFit containCanvas(const Rect& area, int windowW, int windowH) {
  CanvasFit f;
  f.visible = area;
  if (windowW <= 0 || windowH <= 0 || area.w <= 0 || area.h <= 0) return f;
  f.scale = std::min(windowW / area.w, windowH / area.h);
  // The offset places the canvas origin, so the area's own start is taken back off.
  f.offsetX = (windowW - area.w * f.scale) / 2 - area.x * f.scale;
  f.offsetY = (windowH - area.h * f.scale) / 2 - area.y * f.scale;
  return f;
}

}  // namespace gm
