#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/scene.h"

namespace gm {

// A standard button: an image with a white label centred on it. The label
// takes no touches; a touch on it reaches the image. A button that may not be
// used is hidden, never greyed out.
struct Button {
  Image* image = nullptr;
  Text* label = nullptr;

  int index() const { return image->index; }
  void setLabel(const std::string& text) { label->setText(text); }
  void setVisible(bool v) {
    image->visible = v;
    label->visible = v;
  }
  bool visible() const { return image->visible; }
};

Button addButton(Group& g, const std::string& imagePath, const std::string& label, float x, float y, int labelSize,
                 int wrapWidth, int index);

// The large command button of the hub, the menus and the fight's corner.
Button addCommandButton(Group& g, const std::string& label, float x, float y, int index, int wrapWidth = 180);

// A button inside a list row ("Stats", "Show Card"); its index is the row's number.
Button addRowButton(Group& g, const std::string& label, float x, float y, int index, int wrapWidth = 100,
                    const std::string& imagePath = "images/button_115x60.png");

struct RowButtonSpec {
  std::string label;
  std::string image = "images/button_115x80.png";
};

// Buttons side by side along the bottom of the visible area, the row centred
// as a whole; indexes 1, 2, ... in order.
std::vector<Button> addBottomRow(Group& g, const Rect& visible, const std::vector<RowButtonSpec>& buttons,
                                 int labelSize = 22, int wrapWidth = 105, float gap = 10);
std::vector<Button> addBottomRow(Group& g, const Rect& visible, const std::vector<std::string>& labels,
                                 int labelSize = 22, int wrapWidth = 105, float gap = 10);

// One handler serves a group of buttons: it gets the touched button's index,
// at the beginning of a touch only. The handlers belong to `owner` and are
// cleared when it hides.
using ButtonHandler = std::function<void(int index)>;
void onButtons(Scene& owner, const std::vector<Button>& buttons, const ButtonHandler& handler);
void onButton(Scene& owner, const Button& button, const ButtonHandler& handler);

}  // namespace gm
