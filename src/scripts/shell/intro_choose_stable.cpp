#include "scripts/shell/intro_choose_stable.h"

namespace gm {

std::string IntroChooseStableScene::message() {
  return "You must now choose from one to three fighters to manage from the six available rookies.";
}

void IntroChooseStableScene::onTap() {
  // One request per new game: further taps before the change would ask again.
  if (tapped_) return;
  tapped_ = true;
  game.analytics.log("Start New: Ad requested");
  game.handover.adState = "null";
  game.ads.loadInterstitial();
  after(500, [this] { go(scene::stableChoice); });
}

}  // namespace gm
