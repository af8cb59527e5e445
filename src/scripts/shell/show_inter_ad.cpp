/*
 * Checks a shared ad state on each frame and leaves for the next scene once the interstitial has
 * been shown, has failed or has used up its time. The state is a string in the hand-over: "loaded"
 * leads to the showing, "failed" and "shown" to the exit, and other values only run the time
 * limit.
 */
#include "scripts/shell/show_inter_ad.h"

#include "engine/engine.h"
#include "ui/modal_layer.h"

namespace gm {

void ShowInterAd::create() {
  auto& bg = view().addImage("images/wait_background.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
  // No touch reaches below while the wait shows.
  addModalLayer(view(), engine().visibleRect(), 0);
}

void ShowInterAd::didShow() {
  startSecs_ = wholeSeconds();
  poll_ = onFrame([this] { pollInterstitial(); });
}

int64_t ShowInterAd::wholeSeconds() const { return game.clock.monotonicMs() / 1000; }

void ShowInterAd::pollInterstitial() {
  if (leaving_) return;
  std::string& adState = game.handover.adState;
  if (adState == "loaded") {
    game.analytics.log(prefix_ + ": adState = " + adState);
    if (game.ads.isInterstitialLoaded()) {
      game.analytics.log(prefix_ + ": ad is loaded and is being shown");
      // Set before the call, so the next frame no longer finds "loaded" and cannot show the ad
      // twice.
      adState = "visible";
      game.ads.showInterstitial();
    } else {
      testTimeLimit();
    }
  } else if (adState == "failed" || adState == "shown") {
    game.analytics.log(prefix_ + ": adState = " + adState);
    adState = "null";
    moveOn();
  } else {
    testTimeLimit();
  }
}

void ShowInterAd::testTimeLimit() {
  const int limit = game.handover.adWaitLimitSecs;
  // Both times are cut to whole seconds: with a limit of 10, a start at 5.9 s ends at 15.0 s.
  if (wholeSeconds() - startSecs_ < limit) return;
  game.ads.hideInterstitial();
  game.analytics.log(prefix_ + ": Ad Load Time Exceeded: " + std::to_string(limit) + " secs");
  moveOn();
}

void ShowInterAd::moveOn() {
  // Once only: the check ends as the move begins, whether or not the next
  // scene exists yet.
  leaving_ = true;
  if (poll_) cancel(poll_);
  poll_ = 0;
  go(next_);
}

}  // namespace gm
