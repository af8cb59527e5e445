#pragma once

namespace gm {

class Engine;

// The game in a real window: the canvas scaled to fill it, mouse clicks and
// finger touches, vsync. Returns when the window is closed.
int runWindow(Engine& engine, const char* title);

}  // namespace gm
