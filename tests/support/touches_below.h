#pragma once
#include "engine/engine.h"

namespace gm::testing {

// A fresh screen in the scene layer whose whole canvas counts the touches
// that reach it, as a scene's own view would below a panel.
inline Group& screenCountingTouches(Engine& engine, int& touches) {
  engine.sceneLayer().clear();
  Group& view = engine.sceneLayer().addGroup();
  auto& below = view.addRect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0});
  below.setAnchor(0, 0);
  below.onTouch = [&touches](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) ++touches;
    return true;
  };
  return view;
}

}  // namespace gm::testing
