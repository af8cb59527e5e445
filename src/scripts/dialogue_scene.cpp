#include "scripts/dialogue_scene.h"

#include "engine/engine.h"

namespace gm {

void DialogueScene::create() {
  const Rect v = engine().visibleRect();
  // Behind the background, so the screen still answers taps if its image is missing.
  tapArea_ = &view().addRect(v.x, v.y, v.w, v.h, {0, 0, 0});
  tapArea_->setAnchor(0, 0);
  panel_ = addDialoguePanel(view(), speaker(), message(), v);
}

void DialogueScene::willShow() {
  const TouchHandler handler = onTapBegan([this] { onTap(); });
  onTouch(*panel_.background, handler);
  onTouch(*tapArea_, handler);
}

}  // namespace gm
