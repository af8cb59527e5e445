#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gm {

class Engine;
class Group;

struct AdEvent {
  bool isError = false;
  std::string phase;  // "loaded", "shown", or another phase of the service's own
};
using AdListener = std::function<void(const AdEvent&)>;

// What the game asks of an advertising service.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void start(AdListener listener, const std::string& appKey, bool testMode) = 0;
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialLoaded() const = 0;
  virtual void showInterstitial() = 0;
  virtual void hideInterstitial() = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
};

// Our own house advertisements: a full-screen interstitial for the game itself
// after a short simulated load, and a banner along the top. Events arrive on
// the engine's timers, between frames, like a network service's would.
// What a house advertisement shows: the interstitial's image and the banner's,
// each a finished piece.
struct HouseAd {
  std::string image;
  std::string bannerImage;
};

class HouseAdService : public AdService {
 public:
  HouseAdService(Engine& engine, HouseAd ad, double loadMs = 1200);
  ~HouseAdService() override;
  void start(AdListener listener, const std::string& appKey, bool testMode) override;
  void loadInterstitial() override;
  bool isInterstitialLoaded() const override { return loaded_; }
  void showInterstitial() override;
  void hideInterstitial() override;
  void showBanner() override;
  void hideBanner() override;

  bool interstitialShowing() const { return interstitial_ != nullptr; }
  bool bannerShowing() const { return banner_ != nullptr; }

 private:
  void emit(bool error, const std::string& phase);
  Engine& engine_;
  HouseAd ad_;
  double loadMs_;
  AdListener listener_;
  bool loading_ = false, loaded_ = false;
  Group* interstitial_ = nullptr;
  Group* banner_ = nullptr;
};

// For tests and the driver: does nothing by itself; events are sent by hand.
class ScriptedAdService : public AdService {
 public:
  void start(AdListener listener, const std::string&, bool testMode) override {
    listener_ = std::move(listener);
    testMode_ = testMode;
    calls.push_back("start");
  }
  void loadInterstitial() override { calls.push_back("loadInterstitial"); }
  bool isInterstitialLoaded() const override { return loaded; }
  void showInterstitial() override { calls.push_back("showInterstitial"); }
  void hideInterstitial() override { calls.push_back("hideInterstitial"); }
  void showBanner() override {
    bannerShowing = true;
    calls.push_back("showBanner");
  }
  void hideBanner() override {
    bannerShowing = false;
    calls.push_back("hideBanner");
  }
  // Sends an event as the service would; "loaded" also makes the interstitial loaded.
  void send(bool isError, const std::string& phase) {
    if (!isError && phase == "loaded") loaded = true;
    if (!isError && phase == "shown") loaded = false;
    if (listener_) listener_({isError, phase});
  }

  bool loaded = false;
  bool bannerShowing = false;
  bool testMode_ = false;
  std::vector<std::string> calls;

 private:
  AdListener listener_;
};

}  // namespace gm
