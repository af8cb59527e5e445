#pragma once
#include <string>
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

// How an attended bout ended: the winner, the loser, the method and the time.
class MatchResultsScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didHide() override;

 private:
  std::vector<Button> continue_;
};

// The method line of a win by winType ("" for a draw or an unknown method).
std::string resultMethodLine(int matchWinner, const std::string& winType);
// "1 minutes and 8 seconds of Round 3", or "" when the method line stands alone.
std::string resultTimeLine(int matchWinner, const std::string& winType, int fightRound, int roundMins, int roundSecs);

}  // namespace gm
