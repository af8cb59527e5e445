/*
 * Checks that a layer laid over a view takes every tap while it shows and lets taps through once
 * hidden. For each display shape the engine is resized, then each case sets up a counting screen,
 * puts the layer and one button on it, and taps. The fixture's touchesBelow is shared with the
 * screen under the layer, so any rise in it means a tap got past.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "../support/display_shapes.h"
#include "../support/touches_below.h"
#include "ui/button.h"
#include "ui/modal_layer.h"

using namespace gm;

namespace {
struct Modal : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  Scene owner;  // of the button's handler
  int touchesBelow = 0;

  // Four corners, one unit inside the edges, and the centre. For a 1280 by 962 area at the origin:
  // (1,1), (1279,1), (1,961), (1279,961) and (640,481).
  void tapAllOver(const Rect& v) {
    for (auto [x, y] : {std::pair{v.x + 1, v.y + 1}, std::pair{v.right() - 1, v.y + 1},
                        std::pair{v.x + 1, v.bottom() - 1}, std::pair{v.right() - 1, v.bottom() - 1},
                        std::pair{v.x + v.w / 2, v.y + v.h / 2}})
      engine.tap(x, y);
  }
};
}  // namespace

TEST_F(Modal, TakesEveryTouchWhileItShowsAtEveryDisplayShape) {
  struct Case {
    float alpha;
    std::string background;
  };
  // A veil of alpha 0 draws nothing yet must still take touches, and an image that cannot be found
  // must still get its place among the children.
  const Case cases[] = {{0, ""}, {0.6f, ""}, {1, "images/ralo_compare_bkgnd.jpg"}, {1, "images/not_there.png"}};
  for (const auto& shape : gm::testing::kDisplayShapes) {
    gm::testing::useDisplay(engine, shape);
    const Rect v = engine.visibleRect();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shape.name) + " " + (c.background.empty() ? "no image" : c.background));
      Group& view = gm::testing::screenCountingTouches(engine, touchesBelow);
      ::testing::internal::CaptureStderr();  // the missing image says so
      Group& layer = addModalLayer(view, v, c.alpha, c.background);
      ::testing::internal::GetCapturedStderr();
      int taps = 0;
      Button b = addCommandButton(layer, "Back", v.x + v.w / 2, v.y + 100, 1);
      onButton(owner, b, [&](int) { ++taps; });

      // The veil first, over the visible area, then the image; the caller's pieces above.
      ASSERT_EQ(layer.children().size(), c.background.empty() ? 3u : 4u);
      auto* veil = dynamic_cast<Rectangle*>(layer.children()[0].get());
      ASSERT_NE(veil, nullptr);
      EXPECT_EQ(veil->bounds(), v);
      EXPECT_FLOAT_EQ(veil->alpha, c.alpha);
      if (!c.background.empty()) {
        // Tools list a panel's background among the things that take a touch.
        EXPECT_TRUE(layer.children()[1]->touchable());
      }

      // The case before left the count at 5.
      touchesBelow = 0;
      tapAllOver(v);
      EXPECT_EQ(touchesBelow, 0);
      // The button's centre is away from the five points, so taps must be exactly 1 after this
      // press.
      const Rect bb = b.image->bounds();
      engine.tap(bb.x + bb.w / 2, bb.y + bb.h / 2);
      EXPECT_EQ(taps, 1);
      EXPECT_EQ(touchesBelow, 0);

      // Hiding the layer hides its button too: all five taps land below and taps stays at 1.
      layer.visible = false;
      tapAllOver(v);
      EXPECT_EQ(touchesBelow, 5);
      EXPECT_EQ(taps, 1);
    }
  }
}
