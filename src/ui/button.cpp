/*
 * Creates buttons out of an image and a label, and connects touches to handlers. addButton does
 * the building for the other add functions, which choose image, text size or place, and it stores
 * the index on the image, where the touches are registered. onButton passes on the index that
 * comes with the touch, so one handler can tell the buttons of a group apart.
 */
#include "ui/button.h"

#include "ui/colours.h"

namespace gm {

Button addButton(Group& g, const std::string& imagePath, const std::string& label, float x, float y, int labelSize,
                 int wrapWidth, int index) {
  Button b;
  b.image = &g.addImage(imagePath);
  b.image->setPosition(x, y);
  b.image->index = index;
  b.label = &g.addText(label, x, y, labelSize, wrapWidth, Align::Center);
  b.label->setColor(textColourWhite);
  b.image->label = b.label;
  return b;
}

Button addCommandButton(Group& g, const std::string& label, float x, float y, int index, int wrapWidth) {
  return addButton(g, "images/command_button.png", label, x, y, 36, wrapWidth, index);
}

Button addRowButton(Group& g, const std::string& label, float x, float y, int index, int wrapWidth,
                    const std::string& imagePath) {
  return addButton(g, imagePath, label, x, y, 22, wrapWidth, index);
}

std::vector<Button> addBottomRow(Group& g, const Rect& visible, const std::vector<RowButtonSpec>& specs,
                                 int labelSize, int wrapWidth, float gap) {
  std::vector<Button> out;
  const float w = 115, h = 80;
  // The empty case is tested because size() is unsigned and 0 - 1 would wrap. Three buttons with a
  // gap of 10 take 345 + 20 = 365, so in a width of 1280 from 0 their centres are 515, 640 and
  // 765.
  const float total = specs.size() * w + (specs.size() > 0 ? (specs.size() - 1) * gap : 0);
  float x = visible.x + (visible.w - total) / 2 + w / 2;
  const float y = visible.bottom() - h / 2 - 12;
  int index = 1;
  for (const auto& s : specs) {
    out.push_back(addButton(g, s.image, s.label, x, y, labelSize, wrapWidth, index++));
    x += w + gap;
  }
  return out;
}

std::vector<Button> addBottomRow(Group& g, const Rect& visible, const std::vector<std::string>& labels,
                                 int labelSize, int wrapWidth, float gap) {
  std::vector<RowButtonSpec> specs;
  for (auto& l : labels) specs.push_back({l});
  return addBottomRow(g, visible, specs, labelSize, wrapWidth, gap);
}

void onButton(Scene& owner, const Button& b, const ButtonHandler& handler) {
  // The handler is captured by copy, because the scene keeps the lambda after this call has
  // returned. Phases other than Began also return true, without calling it.
  owner.onTouch(*b.image, [handler](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) handler(e.index);
    return true;
  });
}

void onButtons(Scene& owner, const std::vector<Button>& buttons, const ButtonHandler& handler) {
  for (auto& b : buttons) onButton(owner, b, handler);
}

}  // namespace gm
