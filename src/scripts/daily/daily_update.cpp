#include "scripts/daily/daily_update.h"

#include "engine/engine.h"
#include "rules/calendar.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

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
  offerOpen = false;
  noOpponentCount = 1;

  World& w = game.world;
  if (w.dayText == "Saturday" && game.handover.eventCancelled) {
    cancelEvent(w, news_);
    game.handover.eventCancelled = false;
  }
  advanceCalendarDay(w);
  newsflash_->setDate(w);
  recountBoxersOnContract(w);
  showNews();

  // The tap back to the hub, once the day's work is done; earlier taps are
  // taken and ignored, so the player never leaves a day half done.
  newsflash_->background().onTouch = onTapBegan([this] {
    if (dayDone) go("scripts.game");
  });
  offers_.attach();
  driver_ = onFrame([this] { driveDay(); });
}

void DailyUpdateScene::didHide() {
  newsflash_->background().onTouch = nullptr;
  offers_.detach();
  cancel(driver_);
}

void DailyUpdateScene::driveDay() {
  World& w = game.world;
  if (!dayDone) {
    if (w.dayText == "Monday" && !eventBooked) {
      bookMonday();
    } else if (w.dayText != "Monday") {
      eventBooked = true;
    }
    if (eventBooked) {
      dailyBoxerPass(w, game.random, news_);
      showNews();
      dayDone = true;
    }
  }
  if (dayDone && game.debugAutoPlay) {
    cancel(driver_);
    after(autoPlayPauseMs, [this] { go("scripts.game"); });
  }
}

void DailyUpdateScene::bookMonday() {
  eventBooked = offers_.book();
  offerOpen = offers_.offerOpen();
  noOpponentCount = offers_.booking().noOpponentCount();
}

void DailyUpdateScene::showNews() {
  for (const std::string& item : news_) newsflash_->pushNewsflash(item);
  news_.clear();
}

}  // namespace gm
