#include "scripts/night/post_fight_tasks.h"

#include "engine/engine.h"
#include "rules/night.h"
#include "ui/dialogue.h"

namespace gm {

namespace {
constexpr double kMoveOnMs = 1000;
}  // namespace

void PostFightTasksScene::create() {
  panel_ = std::make_unique<NewsflashPanel>(view(), game.world, engine().visibleRect(),
                                            "images/ralo_fight_facts_bkgnd.jpg", NewsflashStart::HiddenUntilFirstItem);
}

void PostFightTasksScene::willShow() {
  // The background is hidden until the first news item, and a hidden object
  // takes no touches: a tap counts only once there is news to read.
  whenTapped(panel_->background(), [this] { advanceToNextBout(); });
  newsPosted_ = false;
  advanced_ = false;
}

void PostFightTasksScene::didShow() {
  World& w = game.world;
  const Handover& h = game.handover;
  News news;
  settleBout(w, h.matchRunning, h.result, h.snapshot, news);
  for (const std::string& item : news) postFightNews(item);
  if (!newsPosted_ || game.debugAutoPlay) after(kMoveOnMs, [this] { advanceToNextBout(); });
}

void PostFightTasksScene::destroy() { panel_.reset(); }

void PostFightTasksScene::postFightNews(const std::string& text) {
  panel_->pushNewsflash(text);
  panel_->show();
  newsPosted_ = true;
}

void PostFightTasksScene::advanceToNextBout() {
  // A tap after the debug timer, or the timer after a tap, finds the step taken.
  if (advanced_) return;
  advanced_ = true;
  ++game.handover.matchRunning;
  go(scene::runCard);
}

}  // namespace gm
