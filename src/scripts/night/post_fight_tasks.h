#pragma once
#include <memory>
#include <string>

#include "scripts/game_scene.h"
#include "ui/newsflash.h"

namespace gm {

// After every bout of the night, watched or not: the bout's bookkeeping, its
// news in a newsflash panel when there is any, then the card driver with the
// next bout. Without news nothing shows and the night moves on after a second.
class PostFightTasksScene : public GameScene {
 public:
  using GameScene::GameScene;
  void create() override;
  void willShow() override;
  void didShow() override;
  void destroy() override;

 private:
  void postFightNews(const std::string& text);
  void advanceToNextBout();

  std::unique_ptr<NewsflashPanel> panel_;
  bool newsPosted_ = false;
  bool advanced_ = false;  // the next bout is asked for once per showing
};

}  // namespace gm
