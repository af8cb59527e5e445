#include "engine/ads.h"

#include "engine/engine.h"

namespace gm {

HouseAdService::HouseAdService(Engine& engine, HouseAd ad, double loadMs)
    : engine_(engine), ad_(std::move(ad)), loadMs_(loadMs) {}

HouseAdService::~HouseAdService() { engine_.timers().dropOwner(this); }

void HouseAdService::start(AdListener listener, const std::string&, bool) { listener_ = std::move(listener); }

void HouseAdService::emit(bool error, const std::string& phase) {
  if (listener_) engine_.event([&] { listener_({error, phase}); });
}

void HouseAdService::loadInterstitial() {
  if (loading_) return;
  if (loaded_) {
    // A request clears the game's ad state, so the one still on hand is
    // reported again, between frames as any report.
    engine_.timers().after(this, engine_.nowMs(), 0, [this] {
      if (loaded_) emit(false, "loaded");
    });
    return;
  }
  loading_ = true;
  engine_.timers().after(this, engine_.nowMs(), loadMs_, [this] {
    loading_ = false;
    loaded_ = true;
    emit(false, "loaded");
  });
}

void HouseAdService::showInterstitial() {
  if (!loaded_ || interstitial_) return;
  loaded_ = false;
  Group& g = engine_.systemLayer().addGroup();
  interstitial_ = &g;
  const Rect v = engine_.visibleRect();
  auto& scrim = g.addRect(v.x, v.y, v.w, v.h, {0.06f, 0.1f, 0.2f});
  scrim.setAnchor(0, 0);
  auto& img = g.addImage(ad_.image);
  img.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  // The whole screen closes the advertisement; nothing below can be reached meanwhile.
  scrim.onTouch = [this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
      hideInterstitial();
      emit(false, "shown");
    }
    return true;
  };
}

void HouseAdService::hideInterstitial() {
  if (!interstitial_) return;
  Group* g = interstitial_;
  interstitial_ = nullptr;
  // Removing it from inside its own touch handler would free the handler being run.
  engine_.timers().after(this, engine_.nowMs(), 0, [this, g] { engine_.systemLayer().remove(g); });
  g->visible = false;
}

void HouseAdService::showBanner() {
  if (banner_) return;
  Group& g = engine_.systemLayer().addGroup();
  banner_ = &g;
  const Rect v = engine_.visibleRect();
  auto& banner = g.addImage(ad_.bannerImage);
  banner.setAnchor(0.5f, 0);
  banner.setPosition(kCanvasWidth / 2, v.y);
  emit(false, "bannerLoaded");
}

void HouseAdService::hideBanner() {
  if (!banner_) return;
  engine_.systemLayer().remove(banner_);
  banner_ = nullptr;
}

}  // namespace gm
