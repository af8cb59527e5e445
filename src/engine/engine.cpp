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
  const double end = nowMs_ + ms;
  while (nowMs_ + kFrameMs <= end + 1e-6) frame();
}

void Engine::touch(TouchPhase phase, float x, float y) {
  if (scenes_.pending()) return;  // a go-to is on its way: this touch would act twice
  struct Hit {
    TouchHandler handler;
    DisplayObject* target;
    int index;
  };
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
