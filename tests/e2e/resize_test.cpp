#include <gtest/gtest.h>

#include <string>

#include "../support/display_shapes.h"
#include "../support/game_in_progress.h"
#include "signing_fixture.h"

namespace gm::testing {
namespace {

struct Size {
  int w, h;
};
// Window sizes a screen is shown at, then resized to: the desktop window
// maximised to 16:9, a phone turned wide, a 16:9 window made 4:3 and one made
// tall.
struct Resize {
  Size from, to;
};
constexpr Resize kResizes[] = {
    {{1280, 962}, {1920, 1080}},
    {{1280, 962}, {2532, 1170}},
    {{1920, 1080}, {1024, 768}},
    {{2560, 1080}, {800, 1200}},
};

std::string sizeName(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

struct Resized : SigningScreens {
  // Where the display draws the centre of this visible button, in pixels;
  // fails when it lies outside the display.
  bool pixelOf(const ButtonInfo& b, float& px, float& py) {
    const CanvasFit f = s->engine.displayFit();
    px = f.offsetX + b.x * f.scale;
    py = f.offsetY + b.y * f.scale;
    const bool inView = px >= 0 && py >= 0 && px < s->engine.displayWidth() && py < s->engine.displayHeight();
    EXPECT_TRUE(inView) << b.label << " drawn at " << px << ", " << py;
    return inView;
  }
  bool pixelOf(const std::string& label, float& px, float& py) {
    const auto found = buttonsLabelled(label);
    if (found.empty()) {
      ADD_FAILURE() << "no visible button " << label;
      return false;
    }
    return pixelOf(found.back(), px, py);
  }
  // Taps a button where the display shows it, as a finger would.
  void tapOnDisplay(const ButtonInfo& b) {
    float px, py;
    if (!pixelOf(b, px, py)) return;
    s->engine.touchAtPixel(TouchPhase::Began, px, py);
    s->engine.touchAtPixel(TouchPhase::Ended, px, py);
    s->wait(20);
  }
  void tapOnDisplay(const std::string& label) {
    const auto found = buttonsLabelled(label);
    if (found.empty()) {
      ADD_FAILURE() << "no visible button " << label;
      return;
    }
    tapOnDisplay(found.back());
  }
  void tapScreenOnDisplay() {
    const CanvasFit f = s->engine.displayFit();
    const Rect v = s->engine.visibleRect();
    const float px = f.offsetX + (v.x + v.w / 2) * f.scale, py = f.offsetY + (v.y + v.h / 2) * f.scale;
    s->engine.touchAtPixel(TouchPhase::Began, px, py);
    s->engine.touchAtPixel(TouchPhase::Ended, px, py);
  }
  void showAt(Size size, const std::string& scene) {
    s->engine.setDisplaySize(size.w, size.h);
    show(scene);
    ASSERT_EQ(s->engine.visibleRect(), fitCanvas(size.w, size.h).visible);
  }
};

// The title, a dialogue and the contract form, each resized while it shows:
// every one of its ways on still shows and works where the player taps it.
TEST_F(Resized, TheScreenOnShowKeepsItsButtonsInViewAndWorking) {
  for (const Resize& r : kResizes) {
    SCOPED_TRACE(sizeName(r.from) + " to " + sizeName(r.to));
    showAt(r.from, "scripts.start");
    s->engine.setDisplaySize(r.to.w, r.to.h);
    float px, py;
    EXPECT_TRUE(pixelOf("Load\nGame", px, py));
    tapOnDisplay("New\nGame");
    ASSERT_EQ(s->scene(), "scripts.intro");
    // The next screen is laid out for the new shape.
    EXPECT_EQ(s->engine.visibleRect(), fitCanvas(r.to.w, r.to.h).visible);
    EXPECT_EQ(s->engine.displayFit().scale, fitCanvas(r.to.w, r.to.h).scale);

    showAt(r.from, "scripts.intro");
    s->engine.setDisplaySize(r.to.w, r.to.h);
    tapScreenOnDisplay();
    s->wait(150);
    EXPECT_EQ(s->scene(), "scripts.intro_choose_stable");

    handover().statsIndex = StatsIndex::ranking(95);
    showAt(r.from, "scripts.offer_contract");
    s->engine.setDisplaySize(r.to.w, r.to.h);
    const int fights = shownOffer().fights;
    tapOnDisplay(stepButton(OfferStep::FightsUp1));
    EXPECT_EQ(shownOffer().fights, fights + 1);
    for (OfferStep step : {OfferStep::RankUp10, OfferStep::PurseDown10}) EXPECT_TRUE(pixelOf(stepButton(step), px, py));
    tapOnDisplay("Offer\nContract");
    EXPECT_TRUE(replyShowing());
    for (int i = 0; i < 10 && replyShowing(); ++i) tapScreenOnDisplay();
    ASSERT_FALSE(replyShowing());
    tapOnDisplay("Back");
    EXPECT_EQ(s->scene(), "scripts.stable_choice_stats");
  }
}

// Every registered scene, resized while it shows: each of its buttons stays
// within the display.
TEST_F(Resized, EveryScreenKeepsEveryButtonInView) {
  const auto names = s->engine.scenes().names();
  for (const Resize& r : kResizes) {
    for (const auto& name : names) {
      SCOPED_TRACE(name + ", " + sizeName(r.from) + " to " + sizeName(r.to));
      SessionOptions o = options();
      o.displayWidth = r.from.w, o.displayHeight = r.from.h;
      s = std::make_unique<Session>(o);
      setGameInProgress(s->game);
      ASSERT_TRUE(s->go(name));
      s->wait(200);
      s->engine.setDisplaySize(r.to.w, r.to.h);
      for (const auto& b : s->buttons()) {
        float px, py;
        pixelOf(b, px, py);
      }
    }
  }
}

}  // namespace
}  // namespace gm::testing
