#pragma once
#include <string>

#include "engine/display.h"
#include "ui/colours.h"
#include "ui/fit_text.h"

namespace gm {

// A white label ending at labelRight and its yellow value just after it, both
// centred on the line y; a value wider than valueRoom is shrunk to fit.
inline void addLabelledValue(Group& g, const std::string& label, const std::string& value, float labelRight, float y,
                             int size, float valueRoom) {
  Text& l = g.addText(label, labelRight, y, size, 0, Align::Right);
  l.setAnchor(1, 0.5f);
  l.setColor(textColourWhite);
  Text& v = g.addText(value, labelRight + 15, y, size, 0, Align::Left);
  v.setAnchor(0, 0.5f);
  v.setColor(textColourYellow);
  fitWidth(v, valueRoom);
}

}  // namespace gm
