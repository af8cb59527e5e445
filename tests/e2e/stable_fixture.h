#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../support/layout.h"
#include "../support/screen_texts.h"
#include "../support/stable.h"
#include "../support/world_screens.h"
#include "../support/display_shapes.h"
#include "rules/contracts.h"
#include "ui/colours.h"

namespace gm::testing {

// A generated world with boxers signed to the player's stable, and the
// stable's screens driven through their buttons.
struct StableScreens : WorldScreens {
  // Signs the boxer ranked r on his standard terms; he takes the first free
  // place, which must be `place`.
  int signRanked(int r, int place) {
    Boxer& b = ranked(r);
    signToStable(world(), b.LicenseNo, standardContractTerms(b.Age, b.Ranking));
    EXPECT_EQ(world().player.stableFighter[place], b.LicenseNo) << "ranked " << r << ": places fill in order";
    return b.LicenseNo;
  }

  // The first visible text object that equals t (nullptr when none shows),
  // and the same for a test that reads it.
  const Text* textObject(const std::string& t) { return findText(s->engine, t); }
  const Text& shown(const std::string& t) { return shownText(s->engine, t); }
  // The visible text straight below the one that equals `above` (same column).
  const Text* textBelow(const std::string& above) {
    const Text* a = textObject(above);
    if (!a) return nullptr;
    const Rect ra = a->bounds();
    const Text* best = nullptr;
    float bestDy = 1e9f;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto txt = dynamic_cast<const Text*>(&o);
      if (!txt || txt == a || !txt->shownOnScreen() || txt->text().empty()) return;
      const Rect r = o.bounds();
      const float dy = r.y - ra.y;
      if (std::abs((r.x + r.w / 2) - (ra.x + ra.w / 2)) < 4 && dy > 0 && dy < bestDy) best = txt, bestDy = dy;
    });
    return best;
  }
  // Where the columns of a two-column list meet; 0 for a one-column screen.
  float columnSplit = 0;
  bool sameColumn(float x, float x0) const { return columnSplit <= 0 || (x < columnSplit) == (x0 < columnSplit); }

  // The visible texts on the same line (and column) as the one that equals t, left to right.
  std::vector<std::string> lineOf(const std::string& t) {
    const auto [x0, y] = textAt(t);
    std::vector<std::pair<float, std::string>> found;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      auto txt = dynamic_cast<const Text*>(&o);
      if (!txt || !txt->shownOnScreen() || txt->text().empty()) return;
      const Rect r = o.bounds();
      if (std::abs(r.y + r.h / 2 - y) < 2 && sameColumn(r.x + r.w / 2, x0)) found.push_back({r.x, txt->text()});
    });
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
  }
  bool imageShown(const std::string& path) {
    bool shown = false;
    walk(s->engine.root(), [&](const DisplayObject& o) {
      if (auto img = dynamic_cast<const Image*>(&o); img && img->path() == path) shown = shown || img->shownOnScreen();
    });
    return shown;
  }
  // Taps the button labelled `label` on the same line as the text t.
  bool tapOnLineOf(const std::string& t, const std::string& label) {
    const auto [x0, y] = textAt(t);
    for (auto& b : buttonsLabelled(label)) {
      if (std::abs(b.y - y) < 3 && sameColumn(b.x, x0)) {
        s->tapAt(b.x, b.y);
        return true;
      }
    }
    return false;
  }
  bool buttonOnLineOf(const std::string& t, const std::string& label) {
    const auto [x0, y] = textAt(t);
    for (auto& b : buttonsLabelled(label))
      if (std::abs(b.y - y) < 3 && sameColumn(b.x, x0)) return true;
    return false;
  }

  // Taps the topmost visible button with this label (or, for a button showing
  // only its image, this image name).
  bool tapButton(const std::string& labelOrImage) {
    auto found = buttonsLabelled(labelOrImage);
    if (found.empty()) return false;
    s->tapAt(found.back().x, found.back().y);
    return true;
  }

  void expectLayoutOnEveryShape(const std::string& scene, const std::string& what) {
    for (const auto& shape : gm::testing::kDisplayShapes) {
      gm::testing::useDisplay(s->engine, shape);
      show(scene);
      for (auto& f : layoutFaults(s->engine)) ADD_FAILURE() << f << " (" << what << ", " << shape.name << ")";
    }
    gm::testing::useDisplay(s->engine, gm::testing::kDisplayShapes[0]);
  }
};

}  // namespace gm::testing
