#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace gm {

class Engine;
class Scene;

using TimerId = uint64_t;

// One-shot timers and per-frame listeners. Each belongs to an owner (a scene,
// or nullptr for the engine's own services) and is dropped with it, so a
// destroyed scene's timer never fires.
class Timers {
 public:
  TimerId after(const void* owner, double nowMs, double delayMs, std::function<void()> fn);
  TimerId onFrame(const void* owner, std::function<void()> fn);
  void cancel(TimerId id);
  void dropOwner(const void* owner);
  // Takes the earliest timer due at or before nowMs, if any.
  bool popDue(double nowMs, std::function<void()>& fn);
  // The frame listeners at this moment, in the order they were added.
  std::vector<std::pair<TimerId, std::function<void()>>> frameListeners() const;
  bool frameListenerAlive(TimerId id) const { return frames_.count(id) != 0; }
  size_t pendingTimers() const { return timers_.size(); }
  size_t listenerCount() const { return frames_.size(); }

 private:
  struct Timer {
    double due;
    const void* owner;
    std::function<void()> fn;
  };
  TimerId next_ = 1;
  std::map<TimerId, Timer> timers_;
  std::map<TimerId, std::pair<const void*, std::function<void()>>> frames_;
};

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
  virtual void destroy() {}

  Group& view() { return *view_; }
  Engine& engine() { return *engine_; }
  const std::string& name() const { return name_; }

  // Timers and frame listeners owned by this scene.
  TimerId after(double ms, std::function<void()> fn);
  TimerId onFrame(std::function<void()> fn);
  void cancel(TimerId id);
  // A touch handler owned by this scene, as its timers are: the scene
  // manager clears it once the scene has hidden.
  void onTouch(DisplayObject& target, TouchHandler handler);
  void go(const std::string& scene);

 private:
  friend class SceneManager;
  Engine* engine_ = nullptr;
  Group* view_ = nullptr;
  std::string name_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Scenes by name. A go-to is applied only after the current event has
// returned; while one is pending, touches are ignored. Showing a scene
// destroys every other one, so each visit builds its screen anew. The hidden
// scene's touch handlers are cleared right after its didHide, its timers
// when it is destroyed.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}
  void add(const std::string& name, SceneFactory factory);
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  std::vector<std::string> names() const;

  // Returns false (and says so on stderr) for a name that is not registered.
  bool go(const std::string& name);
  bool pending() const { return !pending_.empty(); }
  // Applies a pending go-to; the engine calls it once each event has returned.
  void applyPending();

  Scene* current() { return current_.get(); }
  std::string currentName() const { return current_ ? current_->name() : std::string(); }

  // Destroys the current scene (at shutdown and between tests).
  void shutdown();

  // Told the name of every scene once it has been shown.
  std::function<void(const std::string&)> onShown;

 private:
  void destroyScene(std::unique_ptr<Scene>& s, Group*& layer);
  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  std::unique_ptr<Scene> current_;
  Group* currentLayer_ = nullptr;
  std::string pending_;
};

}  // namespace gm
