#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/analytics.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/store.h"
#include "scripts/game/game.h"

namespace gm {

struct SessionOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;          // empty: the build's images
  std::optional<uint64_t> seed;            // fixed seeds instead of the clock
  int64_t nowEpoch = 0;                    // virtual time starts here (0: the real time)
  std::map<std::string, std::string> env;  // settings as environment values
  bool autoplay = false;
  // The display's size in pixels: screens are laid out, shown and touched as on it.
  int displayWidth = static_cast<int>(kCanvasWidth), displayHeight = static_cast<int>(kCanvasHeight);
};

struct ButtonInfo {
  std::string label;  // the button's label, or the image's name
  float x = 0, y = 0;  // the centre of the part of it that shows
};

// A whole game without a window, on virtual time: for tests and the driver.
class Session {
 public:
  explicit Session(SessionOptions opts);
  ~Session();

  ManualClock clock;
  Engine engine;
  MemoryAnalytics analytics;
  ScriptedAdService ads;
  JsonStore store;
  Game game;
  std::ostringstream console;  // what start-up printed

  // Runs start-up (called by the constructor unless told otherwise).
  void start();
  std::string scene() { return engine.scenes().currentName(); }
  void wait(double ms) { engine.advance(ms); }
  // Texts and buttons count as visible when shown and within the display's
  // visible area.
  // Taps the visible button with this label; false when there is none.
  bool tap(const std::string& label);
  void tapAt(float x, float y) { engine.tap(x, y); }
  bool go(const std::string& name);
  std::vector<std::string> texts();
  bool hasText(const std::string& text);
  std::vector<ButtonInfo> buttons();
  // The analytics events so far.
  const std::vector<std::string>& events() const { return analytics.events; }

 private:
  bool started_ = false;
};


}  // namespace gm
