#include "engine/geometry.h"

#include <algorithm>

namespace gm {

CanvasFit fitCanvas(int windowW, int windowH) {
  CanvasFit f;
  if (windowW <= 0 || windowH <= 0) {
    f.visible = {0, 0, kCanvasWidth, kCanvasHeight};
    return f;
  }
  f.scale = std::max(windowW / kCanvasWidth, windowH / kCanvasHeight);
  f.offsetX = (windowW - kCanvasWidth * f.scale) / 2;
  f.offsetY = (windowH - kCanvasHeight * f.scale) / 2;
  const float vw = windowW / f.scale, vh = windowH / f.scale;
  f.visible = {(kCanvasWidth - vw) / 2, (kCanvasHeight - vh) / 2, vw, vh};
  return f;
}

}  // namespace gm
