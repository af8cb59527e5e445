/*
 * Drives the program in fixed steps: each frame advances time, runs the due timers, then the frame
 * listeners. These callbacks and the touches go through event(), so a scene change requested
 * inside one is applied only after it has returned. Display pixels are mapped to canvas units
 * before a touch is looked up in the tree.
 */
#include "engine/engine.h"

namespace gm {

Engine::Engine(std::filesystem::path assetDir, Clock& clock, ManualClock* virtualClock)
    : clock_(clock), virtual_(virtualClock), images_(std::move(assetDir)), scenes_(*this) {
  root_ = Group::makeRoot(Resources{&images_, &text_});
  sceneLayer_ = &root_->addGroup();
  systemLayer_ = &root_->addGroup();
}

Engine::~Engine() {
  scenes_.shutdown();
  root_.reset();
}

void Engine::event(const std::function<void()>& fn) {
  fn();
  scenes_.applyPending();
}

void Engine::frame() {
  nowMs_ += kFrameMs;
  if (virtual_) {
    clockCarry_ += kFrameMs;
    // The clock takes whole milliseconds, so the fraction is carried over: frames of 16.67 ms
    // advance it by 16, then by 17, and it does not fall behind nowMs_.
    const auto whole = static_cast<int64_t>(clockCarry_);
    virtual_->advanceMs(whole);
    clockCarry_ -= static_cast<double>(whole);
  }
  std::function<void()> fn;
  while (timers_.popDue(nowMs_, fn)) event(fn);
  for (auto& [id, listener] : timers_.frameListeners()) {
    // A listener removed by an earlier one in this frame does not run.
    if (timers_.frameListenerAlive(id)) event(listener);
  }
}

void Engine::advance(double ms) {
  // The small tolerance keeps rounding from costing the last frame when ms is a whole number of
  // frames.
  const double end = nowMs_ + ms;
  while (nowMs_ + kFrameMs <= end + 1e-6) frame();
}

void Engine::setDisplaySize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  displayW_ = w, displayH_ = h;
  next_ = fitCanvas(w, h).visible;
  if (!scenes_.current()) visible_ = next_;
}

CanvasFit Engine::displayFit() const {
  const CanvasFit own = fitCanvas(displayW_, displayH_);
  if (own.visible == visible_) return own;
  return containCanvas(visible_, displayW_, displayH_);
}

void Engine::touchAtPixel(TouchPhase phase, float px, float py) {
  const CanvasFit f = displayFit();
  touch(phase, (px - f.offsetX) / f.scale, (py - f.offsetY) / f.scale);
}

void Engine::touch(TouchPhase phase, float x, float y) {
  if (scenes_.pending()) return;  // a go-to is on its way: this touch would act twice
  if (!visible_.contains(x, y)) return;  // on a bar, or on what the display crops
  struct Hit {
    TouchHandler handler;
    DisplayObject* target;
    int index;
  };
  // Handlers are copied out first because one of them may remove objects or replace its own
  // handler while the list is being run.
  std::vector<Hit> hits;
  for (DisplayObject* o : hitTest(*root_, x, y)) hits.push_back({o->onTouch, o, o->index});
  event([&] {
    for (auto& h : hits) {
      TouchEvent e{phase, x, y, h.target, h.index};
      if (h.handler(e)) break;
      if (scenes_.pending()) break;
    }
  });
}

void Engine::tap(float x, float y) {
  touch(TouchPhase::Began, x, y);
  touch(TouchPhase::Ended, x, y);
}

}  // namespace gm
