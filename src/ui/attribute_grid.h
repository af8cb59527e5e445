#pragma once
#include <array>
#include <string>

#include "engine/display.h"
#include "model/boxer.h"

namespace gm {

// A boxer's fourteen attributes in two columns of eight rows, seven to a
// column in the order of their labels; the eighth rows are the physical
// condition (left) and a morale row (right) whose label and word the screen
// gives. Labels are left-aligned, values centred in a column of their own.
struct AttributeGrid {
  static constexpr int rows = 8;
  Group* group = nullptr;
  // [column][row], column 0 the left one, row 0 the top one.
  std::array<std::array<Text*, rows>, 2> label{};
  std::array<std::array<Text*, rows>, 2> value{};
  float labelWidth = 0, valueWidth = 0;  // a text wider than its column is shrunk to fit

  // Shows this boxer's values; call again when the screen changes boxer.
  void fill(const Boxer& b, const std::string& moraleLabel, const std::string& moraleText);
};

// Built empty into `area` (rows spread evenly over its height, columns centred
// in its width, at most 1200 wide); the second form fills it.
AttributeGrid addAttributeGrid(Group& parent, const Rect& area);
AttributeGrid addAttributeGrid(Group& parent, const Rect& area, const Boxer& b, const std::string& moraleLabel,
                               const std::string& moraleText);

}  // namespace gm
