#pragma once
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"

namespace gm::testing {

// Rectangles compared as the layout checks compare them, half a unit of
// rounding allowed.
inline bool holds(const Rect& outer, const Rect& inner) {
  const float tol = 0.5f;
  return inner.x >= outer.x - tol && inner.y >= outer.y - tol && inner.right() <= outer.right() + tol &&
         inner.bottom() <= outer.bottom() + tol;
}
inline bool overlaps(const Rect& a, const Rect& b) {
  const float tol = 0.5f;
  return a.x < b.right() - tol && b.x < a.right() - tol && a.y < b.bottom() - tol && b.y < a.bottom() - tol;
}

// What is wrong with the layout of the shown screen: every visible text and
// every visible image but the full-screen background must lie inside the
// visible area and clear of each other (a button's own label excepted).
// A text may stand on an image drawn before it when that image, or one drawn
// between them, holds the whole text: a panel that covers what lies beneath.
// Empty when all is well; one line per fault otherwise.
// The second form looks only at what lies under `within` (a full-screen layer
// that hides the screen beneath it).
inline std::vector<std::string> layoutFaults(Engine& engine, const DisplayObject& within) {
  struct Item {
    const DisplayObject* o;
    Rect r;
    std::string name;
    bool text;
    bool background = false;  // a full-width image: it may lie under anything
  };
  std::vector<Item> items;
  const Rect v = engine.visibleRect();
  walk(within, [&](const DisplayObject& o) {
    if (!o.shownOnScreen()) return;
    if (auto t = dynamic_cast<const Text*>(&o)) {
      if (!t->text().empty()) items.push_back({&o, o.bounds(), "text \"" + t->text() + "\"", true});
    } else if (auto img = dynamic_cast<const Image*>(&o)) {
      if (img->loaded()) items.push_back({&o, o.bounds(), "image " + img->path(), false, img->width() >= kCanvasWidth});
    }
  });
  std::vector<std::string> faults;
  // Items are in drawing order: i < j means j is drawn over i.
  auto covered = [&](size_t image, size_t text) {
    for (size_t k = image; k < text; ++k)
      if (!items[k].text && holds(items[k].r, items[text].r)) return true;
    return false;
  };
  for (auto& a : items) {
    if (a.background) continue;
    if (!holds(v, a.r)) faults.push_back(a.name + " leaves the visible area");
  }
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Item &a = items[i], &b = items[j];
      if (a.background || b.background) continue;
      if (a.o->label == b.o || b.o->label == a.o) continue;
      if (!a.text && b.text && covered(i, j)) continue;
      if (overlaps(a.r, b.r)) faults.push_back(a.name + " overlaps " + b.name);
    }
  }
  return faults;
}

inline std::vector<std::string> layoutFaults(Engine& engine) { return layoutFaults(engine, engine.root()); }

// The same for a dialogue, whose art is stacked by design: only the faults of
// its texts against the visible area and against other texts count.
inline std::vector<std::string> dialogueLayoutFaults(Engine& engine, const DisplayObject& within) {
  std::vector<std::string> out;
  for (auto& f : layoutFaults(engine, within))
    if (f.rfind("text", 0) == 0 && f.find(" image ") == std::string::npos) out.push_back(f);
  return out;
}

inline std::vector<std::string> dialogueLayoutFaults(Engine& engine) { return dialogueLayoutFaults(engine, engine.root()); }

}  // namespace gm::testing
