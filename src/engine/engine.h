#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/sdl/resources.h"
#include "engine/scene.h"

namespace gm {

class ManualClock;

// The engine core: display tree, scenes, timers and touch, on a fixed time step
// of 1/60 s. It runs without a window; the SDL backend draws the same tree.
class Engine {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  // With a ManualClock the engine moves virtual time forward itself.
  Engine(std::filesystem::path assetDir, Clock& clock, ManualClock* virtualClock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SceneManager& scenes() { return scenes_; }
  Timers& timers() { return timers_; }
  Clock& clock() { return clock_; }
  ImageLibrary& images() { return images_; }
  TextLayout& textLayout() { return text_; }

  // The whole tree: the scene layer, above it the system layer (advertising).
  Group& root() { return *root_; }
  Group& sceneLayer() { return *sceneLayer_; }
  Group& systemLayer() { return *systemLayer_; }

  double nowMs() const { return nowMs_; }
  // One frame: due timers, then the frame listeners, each event followed by a pending go-to.
  void frame();
  // Runs frames until ms of virtual time have passed.
  void advance(double ms);
  void touch(TouchPhase phase, float x, float y);
  // A tap: a touch that begins and ends at one point.
  void tap(float x, float y);

  // The part of the canvas the shown screen is laid out for, in canvas units.
  // Touches outside it do nothing.
  const Rect& visibleRect() const { return visible_; }
  // The shown screen and every later one take this visible area, as on a
  // display of that shape.
  void setVisibleRect(const Rect& r) { visible_ = next_ = r; }

  // The display's size in pixels (the window backend feeds it at start and
  // on every resize). A screen already shown keeps the area it was laid out
  // for, fitted whole into the new size; the next screen is laid out for it.
  void setDisplaySize(int w, int h);
  int displayWidth() const { return displayW_; }
  int displayHeight() const { return displayH_; }
  // Where the canvas stands on the display now.
  CanvasFit displayFit() const;
  // A touch at display pixels.
  void touchAtPixel(TouchPhase phase, float px, float py);
  // The scene manager calls it before it builds a screen: the screen is laid
  // out for the display as it is now.
  void layOutForDisplay() { visible_ = next_; }

  // Platform switches; the window backend applies them.
  void setIdleTimerDisabled(bool off) { idleTimerDisabled_ = off; }
  bool idleTimerDisabled() const { return idleTimerDisabled_; }

  // Runs fn as an engine event (the go-to rule applies after it).
  void event(const std::function<void()>& fn);

 private:
  Clock& clock_;
  ManualClock* virtual_;
  ImageLibrary images_;
  TextLayout text_;
  std::unique_ptr<Group> root_;
  Group* sceneLayer_;
  Group* systemLayer_;
  Timers timers_;
  SceneManager scenes_;
  double nowMs_ = 0;
  double clockCarry_ = 0;
  Rect visible_{0, 0, kCanvasWidth, kCanvasHeight};
  Rect next_{0, 0, kCanvasWidth, kCanvasHeight};  // the visible area of the display's own shape
  int displayW_ = static_cast<int>(kCanvasWidth), displayH_ = static_cast<int>(kCanvasHeight);
  bool idleTimerDisabled_ = false;
};

}  // namespace gm
