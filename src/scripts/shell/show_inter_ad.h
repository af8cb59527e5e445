#pragma once
#include <cstdint>
#include <string>

#include "engine/scene.h"
#include "scripts/game_scene.h"

namespace gm {

// The wait for an interstitial: shows it once the service has it, and moves
// on when it has been shown, when the service fails, or at the time limit.
// The three scenes differ only in the prefix of their analytics texts and in
// where they lead.
class ShowInterAd : public GameScene {
 public:
  ShowInterAd(Game& game, std::string prefix, SceneName next)
      : GameScene(game), prefix_(std::move(prefix)), next_(next) {}
  void create() override;
  void didShow() override;

 private:
  void pollInterstitial();
  void testTimeLimit();
  void moveOn();
  // Whole seconds of the monotonic clock, so a clock set back cannot hang the wait.
  int64_t wholeSeconds() const;

  std::string prefix_;
  SceneName next_;
  int64_t startSecs_ = 0;
  TimerId poll_ = 0;
  bool leaving_ = false;
};

class ShowInterAdStart : public ShowInterAd {
 public:
  explicit ShowInterAdStart(Game& g) : ShowInterAd(g, "Start", scene::game) {}
};

class ShowInterAdQuit : public ShowInterAd {
 public:
  explicit ShowInterAdQuit(Game& g) : ShowInterAd(g, "Quit", scene::start) {}
};

class ShowInterAdEvent : public ShowInterAd {
 public:
  explicit ShowInterAdEvent(Game& g) : ShowInterAd(g, "Event", scene::runCard) {}
};

}  // namespace gm
