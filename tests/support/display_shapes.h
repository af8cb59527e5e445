#pragma once
#include "engine/engine.h"
#include "engine/geometry.h"

namespace gm::testing {

// The display shapes every screen is checked at, each a window of that shape
// fitted as the game fits it: the canvas's own (the desktop window and the
// driver's default), a 4:3 tablet, a 3:2 laptop, a 16:9 monitor, a 19.5:9
// phone and a 21:9 monitor.
struct DisplayShape {
  const char* name;
  int w, h;
  Rect visible() const { return fitCanvas(w, h).visible; }
};
inline constexpr DisplayShape kDisplayShapes[] = {
    {"canvas", 1280, 962}, {"4:3", 1024, 768},     {"3:2", 1440, 960},
    {"16:9", 1920, 1080},  {"19.5:9", 2532, 1170}, {"21:9", 2560, 1080},
};

// The engine as on a display of this shape: the screen shown next, and any
// piece built from now on, are laid out for it.
inline void useDisplay(Engine& engine, const DisplayShape& shape) {
  engine.setDisplaySize(shape.w, shape.h);
  engine.setVisibleRect(shape.visible());
}

}  // namespace gm::testing
