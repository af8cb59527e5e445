#pragma once
#include <optional>

#include "rules/day.h"
#include "rules/news.h"
#include "scripts/daily/fight_offer.h"
#include "scripts/game_scene.h"
#include "ui/newsflash.h"

namespace gm {

// The daily update: every visit is exactly one game day. When about to show
// it calls off an incomplete Saturday event, moves the date on and recounts
// the computer managers' contracts; its day driver then books the Monday's
// event and runs the daily boxer pass, and a tap returns to the hub once the
// day's work is done. The newsflash panel reports all of it.
class DailyUpdateScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 protected:
  // The per-frame day driver.
  void driveDay();
  // The Monday booking of the event two Saturdays ahead, one pass a frame
  // until eventBooked; the only place the day driver books.
  virtual void bookMonday();
  // Moves the news of the work so far into the panel, in order.
  void showNews();

  // The day's state, reset when the scene is about to show.
  bool dayDone = false;
  bool eventBooked = false;  // the day's booking has nothing left to do

  std::optional<NewsflashPanel> newsflash_;
  News news_;
  DayOfWork day_;
  // The Monday's booking with its offers to the player.
  MondayOffers offers_{*this, game, day_};

 private:
  TimerId driver_ = 0;
};

}  // namespace gm
