/*
 * Keeps delayed calls and frame callbacks by owner, and switches between scenes built from
 * registered factories. A scene passes its own address as owner, so destroying it can drop
 * whatever it left behind. A go-to only records a name; applyPending later builds the new scene
 * beside the old one, swaps them and then destroys the old, looping while more go-tos come in.
 */
#include "engine/scene.h"

#include <iostream>

#include "engine/engine.h"
#include "engine/printable.h"

namespace gm {

TimerId Timers::after(const void* owner, double nowMs, double delayMs, std::function<void()> fn) {
  const TimerId id = next_++;
  timers_[id] = {nowMs + std::max(0.0, delayMs), owner, std::move(fn)};
  return id;
}

TimerId Timers::onFrame(const void* owner, std::function<void()> fn) {
  const TimerId id = next_++;
  frames_[id] = {owner, std::move(fn)};
  return id;
}

void Timers::cancel(TimerId id) {
  timers_.erase(id);
  frames_.erase(id);
}

void Timers::dropOwner(const void* owner) {
  std::erase_if(timers_, [&](auto& kv) { return kv.second.owner == owner; });
  std::erase_if(frames_, [&](auto& kv) { return kv.second.first == owner; });
}

bool Timers::popDue(double nowMs, std::function<void()>& fn) {
  auto best = timers_.end();
  // The strict comparison keeps the lower id on a tie, so timers due together come out in the
  // order they were added. With nowMs 40 and timers due at 50, 30 and 30, the first 30 is taken
  // and 50 stays.
  for (auto it = timers_.begin(); it != timers_.end(); ++it)
    if (it->second.due <= nowMs + 1e-9 && (best == timers_.end() || it->second.due < best->second.due)) best = it;
  if (best == timers_.end()) return false;
  fn = std::move(best->second.fn);
  timers_.erase(best);
  return true;
}

std::vector<std::pair<TimerId, std::function<void()>>> Timers::frameListeners() const {
  std::vector<std::pair<TimerId, std::function<void()>>> out;
  for (auto& [id, f] : frames_) out.emplace_back(id, f.second);
  return out;
}

TimerId Scene::after(double ms, std::function<void()> fn) {
  return engine_->timers().after(this, engine_->nowMs(), ms, std::move(fn));
}
TimerId Scene::onFrame(std::function<void()> fn) { return engine_->timers().onFrame(this, std::move(fn)); }
void Scene::cancel(TimerId id) { engine_->timers().cancel(id); }
void Scene::onTouch(DisplayObject& target, TouchHandler handler) {
  target.onTouch = std::move(handler);
  target.touchOwner = target.onTouch ? this : nullptr;
}
void Scene::go(const std::string& scene) { engine_->scenes().go(scene); }

void SceneManager::add(const std::string& name, SceneFactory factory) { factories_[name] = std::move(factory); }

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (auto& [n, f] : factories_) out.push_back(n);
  return out;
}

bool SceneManager::go(const std::string& name) {
  if (!has(name)) {
    std::cerr << "glovemont: no scene named \"" << printable(name) << "\"; staying on \"" << currentName() << "\"\n";
    return false;
  }
  // The first go-to wins: a later one before applyPending is dropped, though it still returns
  // true.
  if (pending_.empty()) pending_ = name;
  return true;
}

void SceneManager::destroyScene(std::unique_ptr<Scene>& s, Group*& layer) {
  if (!s) return;
  // destroy() runs while the view and timers still exist, and a timer it adds is dropped right
  // after. The scene is freed last, as its address is the key to its timers.
  s->destroy();
  engine_.timers().dropOwner(s.get());
  engine_.sceneLayer().remove(layer);
  layer = nullptr;
  s.reset();
}

void SceneManager::applyPending() {
  while (!pending_.empty()) {
    const std::string name = std::move(pending_);
    // A moved-from string may hold anything, so it is cleared; a go-to made from create() onwards
    // sets it again and keeps the loop running.
    pending_.clear();
    engine_.layOutForDisplay();
    std::unique_ptr<Scene> next = factories_[name]();
    next->engine_ = &engine_;
    next->name_ = name;
    Group* layer = &engine_.sceneLayer().addGroup();
    next->view_ = layer;
    next->create();
    if (current_) current_->willHide();
    next->willShow();
    if (current_) {
      current_->didHide();
      dropTouchOwner(engine_.root(), current_.get());
    }
    std::unique_ptr<Scene> old = std::move(current_);
    Group* oldLayer = currentLayer_;
    current_ = std::move(next);
    currentLayer_ = layer;
    destroyScene(old, oldLayer);
    current_->didShow();
    if (onShown) onShown(name);
    // A go-to made while showing is applied in this same pass.
  }
}

void SceneManager::shutdown() {
  pending_.clear();
  if (current_) {
    current_->willHide();
    current_->didHide();
    dropTouchOwner(engine_.root(), current_.get());
  }
  destroyScene(current_, currentLayer_);
}

}  // namespace gm
