#pragma once
#include <string>
#include <vector>

#include "scripts/game_scene.h"
#include "ui/button.h"

namespace gm {

struct Boxer;
struct World;

// The average share a contract has paid so far: "0%" before its first bout.
std::string averagePurseText(const Boxer& b);

// The three texts of a boxer's next fight (date, opponent as he is ranked
// now, purse), or the single placeholder when none is booked.
std::vector<std::string> nextFightTexts(const World& w, const Boxer& b);

// One of the player's boxers (licence `statsIndex`): his contract's promises
// against what it has given so far, his morale about it and his next fight.
class StableShowContractScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didHide() override;

 private:
  std::vector<Button> stable_;
};

}  // namespace gm
