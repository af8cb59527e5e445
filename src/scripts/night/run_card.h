#pragma once
#include <string>

#include "model/handover.h"
#include "model/world.h"
#include "scripts/game_scene.h"

namespace gm {

// Where the card driver sends the night next.
enum class NightStep {
  TaleOfTape,   // an attended bout: its tale of the tape at once
  UnseenFight,  // an unattended bout: the fight, unseen, after a second
  CloseNight,   // all five fought: the shift, then the daily update
  Cancel,       // tonight's card has an empty corner before its first bout: called off
  Abandon,      // an empty corner in a later bout: the night ends where it stands
};

// The card driver's decision for bout `matchRunning`: writes the bout
// snapshot and, for an unattended bout, clears watchFight. A bout with an
// empty corner is never fought (fault says why).
struct NightPlan {
  NightStep step = NightStep::CloseNight;
  std::string fault;
};
NightPlan planNextBout(const World& w, Handover& h);

// The night is over: the event schedule moves on by one event.
void closeNight(World& w);

// The card driver: runs tonight's five bouts one by one, in card order, and
// closes the night after the fifth. It is entered anew before every bout and
// shows nothing of its own.
class RunCardScene : public GameScene {
 public:
  using GameScene::GameScene;
  void didShow() override;

 private:
  void runNextBout();
};

}  // namespace gm
