#pragma once
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// The five coming Saturday events: the date, the bouts booked and the main
// event of each, with the way to its card.
class ShowCalendarScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;

 private:
  std::vector<Button> showCard_;
  std::vector<Button> back_;
};

// The main event of event slot e as three lines, red, "v", blue; the
// placeholder until both corners hold a boxer.
std::string calendarMainEvent(const World& w, int e);

}  // namespace gm
