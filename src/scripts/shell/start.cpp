#include "scripts/shell/start.h"

namespace gm {

void StartScene::create() {
  auto& bg = view().addImage("images/start_background.jpg");
  bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
}

}  // namespace gm
