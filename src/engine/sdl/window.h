#pragma once
#include <functional>

namespace gm {

class Engine;

// The game in a real window: the canvas scaled to fill it, mouse clicks and
// finger touches, vsync. `ready` runs once the window knows its size, so the
// first scene is laid out for the part of the canvas that shows. Returns when
// the window is closed.
int runWindow(Engine& engine, const char* title, const std::function<void()>& ready);

}  // namespace gm
