#pragma once
#include <stdexcept>
#include <string>

#include "engine/display.h"
#include "engine/engine.h"

namespace gm::testing {

// The first visible text that shows t, or nullptr: for a test of whether it shows.
inline const Text* findText(Engine& e, const std::string& t) {
  const Text* found = nullptr;
  walk(e.root(), [&](const DisplayObject& o) {
    auto x = dynamic_cast<const Text*>(&o);
    if (!found && x && x->shownOnScreen() && x->text() == t) found = x;
  });
  return found;
}

// A text found by any lookup, for a test that goes on to read it. When it is
// missing this throws instead of handing on a null pointer, so gtest fails
// that one test and the others still run.
inline const Text& shownText(const Text* found, const std::string& what) {
  if (!found) throw std::runtime_error("no visible text " + what);
  return *found;
}
inline const Text& shownText(Engine& e, const std::string& t) { return shownText(findText(e, t), "\"" + t + "\""); }

}  // namespace gm::testing
