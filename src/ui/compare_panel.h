#pragma once
#include <array>
#include <utility>

#include "engine/display.h"
#include "model/boxer.h"
#include "ui/button.h"

namespace gm {

constexpr int compareRows = 14;

// The colours of one compared row: the higher value green and the lower red,
// both yellow when they are equal.
std::pair<Color, Color> compareColours(int left, int right);

// Two boxers side by side over a screen's own panel: their title and born
// lines, then their fourteen attributes row by row, each row coloured to show
// the better of the two. The caller chooses who stands on which side, and
// gives "Back" its handler (which hides the panel and redraws what is below).
// While shown the panel takes every touch; "Back" is its only control.
struct ComparePanel {
  Group* group = nullptr;
  Text* leftTitle = nullptr;
  Text* leftBorn = nullptr;
  Text* rightTitle = nullptr;
  Text* rightBorn = nullptr;
  std::array<Text*, compareRows> label{};
  std::array<Text*, compareRows> leftValue{};
  std::array<Text*, compareRows> rightValue{};
  Button back;
  float sideWidth = 0;  // a name line wider than its half is shrunk to fit

  // Fills the panel afresh from the two boxers and shows it.
  void show(const Boxer& left, const Boxer& right);
  void hide() { group->visible = false; }
  bool shown() const { return group->visible; }
};

// Built hidden into `parent`, above what the parent already holds.
ComparePanel addComparePanel(Group& parent, const Rect& visible);

}  // namespace gm
