/*
 * Stacks a veil and an optional image in a new group, both with a handler that answers true to
 * every touch phase.
 */
#include "ui/modal_layer.h"

namespace gm {

namespace {
bool swallow(const TouchEvent&) { return true; }
}  // namespace

Group& addModalLayer(Group& parent, const Rect& visible, float alpha, const std::string& background) {
  Group& layer = parent.addGroup();
  auto& veil = layer.addRect(visible.x, visible.y, visible.w, visible.h, {0, 0, 0}, alpha);
  // Makes the rectangle's position its top left corner.
  veil.setAnchor(0, 0);
  veil.onTouch = swallow;
  if (!background.empty()) {
    auto& bg = layer.addImage(background);
    bg.setPosition(kCanvasWidth / 2, kCanvasHeight / 2);
    bg.onTouch = swallow;
  }
  return layer;
}

}  // namespace gm
