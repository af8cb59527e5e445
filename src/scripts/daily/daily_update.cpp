#include "scripts/daily/daily_update.h"

#include "engine/engine.h"

namespace gm {

namespace {
constexpr double autoPlayPauseMs = 1000;
}

void DailyUpdateScene::create() {
  // The date line shows the day before the step until the step has run.
  newsflash_.emplace(view(), game.world, engine().visibleRect(), "images/ralo_daily_update_bkgnd.jpg");
  offers_.build(view(), engine().visibleRect());
  offers_.pushNews = [this](const std::string& item) { newsflash_->pushNewsflash(item); };
}

void DailyUpdateScene::willShow() {
  dayDone = false;
  eventBooked = false;

  // The fixed part of the day, before the first frame.
  game.handover.eventCancelled = day_.begin(game.world, game.handover.eventCancelled, news_);
  newsflash_->setDate(game.world);
  showNews();

  // The tap back to the hub, once the day's work is done; earlier taps are
  // taken and ignored, so the player never leaves a day half done.
  whenTapped(newsflash_->background(), [this] {
    if (dayDone) go(scene::game);
  });
  offers_.attach();
  driver_ = onFrame([this] { driveDay(); });
}

void DailyUpdateScene::driveDay() {
  if (!dayDone) {
    dayDone = day_.step(game.world, game.random, news_, [this] {
      bookMonday();
      return eventBooked;
    });
    eventBooked = day_.booked();
    if (dayDone) showNews();
  }
  if (dayDone && game.debugAutoPlay) {
    cancel(driver_);
    after(autoPlayPauseMs, [this] { go(scene::game); });
  }
}

void DailyUpdateScene::bookMonday() {
  eventBooked = offers_.book();
}

void DailyUpdateScene::showNews() {
  for (const std::string& item : news_) newsflash_->pushNewsflash(item);
  news_.clear();
}

}  // namespace gm
