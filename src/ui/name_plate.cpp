#include "ui/name_plate.h"

namespace gm {

namespace {
// The plate image's own size and its light face within it (the corner's rim
// and the shadow lie outside the face).
constexpr float kPlateW = 520, kPlateH = 48;
constexpr float kFaceX = 3, kFaceY = 3, kFaceW = 514, kFaceH = 40;
}  // namespace

Image& addNamePlate(Group& g, Corner corner) {
  Image& plate = g.addImage(corner == Corner::Red ? "images/name_plate_red.png" : "images/name_plate_blue.png");
  plate.setAnchor(0, 0);
  return plate;
}

void fitNamePlate(Image& plate, const Rect& room, float marginX, float marginY) {
  const float sx = (room.w + 2 * marginX) / kFaceW, sy = (room.h + 2 * marginY) / kFaceH;
  plate.setSize(kPlateW * sx, kPlateH * sy);
  plate.setPosition(room.x - marginX - kFaceX * sx, room.y - marginY - kFaceY * sy);
}

}  // namespace gm
