#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/clock.h"
#include "engine/engine.h"

using namespace gm;

namespace {

struct Log {
  std::vector<std::string> lines;
};

class Recorder : public Scene {
 public:
  Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void create() override { log_.lines.push_back(tag_ + ".create"); }
  void willShow() override { log_.lines.push_back(tag_ + ".willShow"); }
  void didShow() override { log_.lines.push_back(tag_ + ".didShow"); }
  void willHide() override { log_.lines.push_back(tag_ + ".willHide"); }
  void didHide() override { log_.lines.push_back(tag_ + ".didHide"); }
  void destroy() override { log_.lines.push_back(tag_ + ".destroy"); }

 private:
  Log& log_;
  std::string tag_;
};

struct EngineFixture : ::testing::Test {
  Log log;  // outlives the engine, whose shutdown still records
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  void addRecorder(const std::string& name, const std::string& tag) {
    engine.scenes().add(name, [this, tag] { return std::make_unique<Recorder>(log, tag); });
  }
  void goNow(const std::string& name) {
    engine.event([&] { engine.scenes().go(name); });
  }
};

}  // namespace

TEST_F(EngineFixture, LifecycleOrderAndOldSceneDestroyed) {
  addRecorder("a", "A");
  addRecorder("b", "B");
  goNow("a");
  log.lines.clear();
  goNow("b");
  const std::vector<std::string> expected = {"B.create", "A.willHide", "B.willShow", "A.didHide",
                                             "A.destroy", "B.didShow"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(engine.scenes().currentName(), "b");
  // Only the shown scene's view is left in the tree.
  EXPECT_EQ(engine.sceneLayer().children().size(), 1u);
}

TEST_F(EngineFixture, GoToWaitsUntilTheEventReturnsAndTapsAreIgnoredMeanwhile) {
  addRecorder("a", "A");
  addRecorder("b", "B");
  goNow("a");
  int taps = 0, below = 0;
  auto& under = engine.scenes().current()->view().addRect(100, 100, 50, 50, {1, 1, 1});
  under.onTouch = [&](const TouchEvent&) { return ++below, true; };
  TouchHandler goesOn = [&](const TouchEvent& e) {
    if (e.phase != TouchPhase::Began) return true;
    ++taps;
    engine.scenes().go("b");
    // Still the old scene while the handler runs.
    EXPECT_EQ(engine.scenes().currentName(), "a");
    return false;  // lets the touch through, but the go-to ends it
  };
  engine.scenes().current()->view().addRect(100, 100, 50, 50, {1, 1, 1}).onTouch = goesOn;
  // A go-to is pending (made by a timer, say) when a touch arrives: the touch
  // is ignored, so a double tap never acts twice.
  engine.event([&] {
    engine.scenes().go("b");
    engine.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(engine.scenes().currentName(), "a");
  });
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(engine.scenes().currentName(), "b");

  goNow("a");
  auto& again = engine.scenes().current()->view().addRect(100, 100, 50, 50, {1, 1, 1});
  auto& top = engine.scenes().current()->view().addRect(100, 100, 50, 50, {1, 1, 1});
  again.onTouch = [&](const TouchEvent&) { return ++below, true; };
  top.onTouch = goesOn;
  engine.touch(TouchPhase::Began, 100, 100);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(below, 0) << "a handler's go-to ends the touch there";
  EXPECT_EQ(engine.scenes().currentName(), "b");
}

TEST_F(EngineFixture, TheFirstGoToOfAStepWins) {
  addRecorder("a", "A");
  addRecorder("b", "B");
  addRecorder("c", "C");
  goNow("a");
  engine.event([&] {
    engine.scenes().go("b");
    engine.scenes().go("c");
  });
  EXPECT_EQ(engine.scenes().currentName(), "b");
}

TEST_F(EngineFixture, UnknownSceneStaysAndSaysSo) {
  addRecorder("a", "A");
  goNow("a");
  testing::internal::CaptureStderr();
  goNow("nowhere");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("nowhere"), std::string::npos);
  EXPECT_EQ(engine.scenes().currentName(), "a");
}

TEST_F(EngineFixture, TimersAndFrameListenersDieWithTheirScene) {
  struct Timed : Scene {
    int* fired;
    int* frames;
    void didShow() override {
      after(500, [this] { ++*fired; });
      onFrame([this] { ++*frames; });
    }
  };
  int fired = 0, frames = 0;
  engine.scenes().add("timed", [&] {
    auto s = std::make_unique<Timed>();
    s->fired = &fired;
    s->frames = &frames;
    return s;
  });
  addRecorder("other", "O");
  goNow("timed");
  engine.advance(100);
  EXPECT_EQ(frames, 6);
  goNow("other");
  engine.advance(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(engine.timers().pendingTimers(), 0u);
  EXPECT_EQ(engine.timers().listenerCount(), 0u);
}

namespace {
// What a scene with handlers of its own finds at its last two steps.
struct HandlerTrace {
  int touches = 0, fired = 0;
  bool ownAtDidHide = false, ownAtDestroy = true;
};

// A scene with a timer and two touch handlers of its own: one on its view,
// one on an object that outlives it (in the system layer).
struct Handles : Scene {
  Handles(HandlerTrace& t, Rectangle& lasting) : trace(t), lasting(lasting) {}
  HandlerTrace& trace;
  Rectangle& lasting;
  Rectangle* own = nullptr;
  void willShow() override {
    own = &view().addRect(0, 0, 100, 100, {1, 1, 1});
    onTouch(*own, [](const TouchEvent&) { return true; });
    onTouch(lasting, [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) ++trace.touches;
      return true;
    });
    after(500, [this] { ++trace.fired; });
  }
  void didHide() override { trace.ownAtDidHide = own->touchable(); }
  void destroy() override { trace.ownAtDestroy = own->touchable(); }
};
}  // namespace

// A scene owns its touch handlers as it owns its timers: they stand through
// its didHide and are gone before it is destroyed, wherever they were set.
// A handler that no scene set stays.
TEST_F(EngineFixture, TouchHandlersDieWithTheSceneThatSetThem) {
  auto& lasting = engine.systemLayer().addRect(500, 500, 100, 100, {1, 1, 1});
  auto& unowned = engine.systemLayer().addRect(800, 500, 100, 100, {1, 1, 1});
  int engineTouches = 0;
  unowned.onTouch = [&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) ++engineTouches;
    return true;
  };
  HandlerTrace trace;
  engine.scenes().add("handles", [&] { return std::make_unique<Handles>(trace, lasting); });
  addRecorder("other", "O");
  goNow("handles");
  engine.tap(500, 500);
  EXPECT_EQ(trace.touches, 1);

  goNow("other");
  EXPECT_TRUE(trace.ownAtDidHide);
  EXPECT_FALSE(trace.ownAtDestroy);
  EXPECT_FALSE(lasting.touchable());
  EXPECT_EQ(lasting.touchOwner, nullptr);
  engine.tap(500, 500);
  engine.advance(1000);
  EXPECT_EQ(trace.touches, 1);
  EXPECT_EQ(trace.fired, 0);
  engine.tap(800, 500);
  EXPECT_EQ(engineTouches, 1);

  // The same at shutdown, and a scene shown again attaches afresh.
  goNow("handles");
  EXPECT_TRUE(lasting.touchable());
  trace = {};
  engine.scenes().shutdown();
  EXPECT_TRUE(trace.ownAtDidHide);
  EXPECT_FALSE(trace.ownAtDestroy);
  EXPECT_FALSE(lasting.touchable());
  EXPECT_TRUE(unowned.touchable());
}

// The house interstitial's handler is the engine's own: a change of scene
// under it leaves it working.
TEST_F(EngineFixture, TheAdvertisementsHandlerOutlivesTheScenes) {
  addRecorder("a", "A");
  addRecorder("b", "B");
  HouseAdService ads(engine, {"images/house_ad.png", "images/house_banner.png"}, 100);
  std::vector<std::string> phases;
  ads.start([&](const AdEvent& e) { phases.push_back(e.phase); }, "", true);
  goNow("a");
  ads.loadInterstitial();
  engine.advance(200);
  ads.showInterstitial();
  ASSERT_TRUE(ads.interstitialShowing());
  goNow("b");
  engine.tap(640, 480);
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(phases, (std::vector<std::string>{"loaded", "shown"}));
}

TEST_F(EngineFixture, TimerFiresAfterItsDelayOnVirtualTime) {
  struct Timed : Scene {
    int* fired;
    void didShow() override { after(1000, [this] { ++*fired; }); }
  };
  int fired = 0;
  engine.scenes().add("timed", [&] {
    auto s = std::make_unique<Timed>();
    s->fired = &fired;
    return s;
  });
  goNow("timed");
  engine.advance(983);
  EXPECT_EQ(fired, 0);
  engine.advance(34);
  EXPECT_EQ(fired, 1);
  EXPECT_GE(clock.monotonicMs(), 1000);
}

TEST_F(EngineFixture, HitTestingTopmostFirstThroughLabelsAndHiddenObjects) {
  Group& view = engine.sceneLayer().addGroup();
  std::vector<std::string> got;
  auto& under = view.addRect(200, 200, 100, 100, {1, 0, 0});
  under.onTouch = [&](const TouchEvent&) {
    got.push_back("under");
    return true;
  };
  // A label on top takes nothing: the touch reaches the image below.
  view.addText("Label", 200, 200, 20);
  EXPECT_EQ(hitTest(engine.root(), 200, 200).size(), 1u);
  engine.tap(200, 200);
  ASSERT_EQ(got.size(), 2u);  // began and ended
  got.clear();

  // A hidden object above takes nothing either.
  auto& hidden = view.addRect(200, 200, 100, 100, {0, 1, 0});
  hidden.onTouch = [&](const TouchEvent&) {
    got.push_back("hidden");
    return true;
  };
  hidden.visible = false;
  engine.touch(TouchPhase::Began, 200, 200);
  EXPECT_EQ(got, std::vector<std::string>{"under"});
  got.clear();

  // An overlay's background takes the touch and stops it.
  Group& overlay = view.addGroup();
  auto& scrim = overlay.addRect(0, 0, 1280, 962, {0, 0, 0}, 0.5f);
  scrim.setAnchor(0, 0);
  scrim.onTouch = [&](const TouchEvent&) {
    got.push_back("overlay");
    return true;
  };
  engine.touch(TouchPhase::Began, 200, 200);
  EXPECT_EQ(got, std::vector<std::string>{"overlay"});
  got.clear();

  // A handler that does not take the touch lets it go on down.
  scrim.onTouch = [&](const TouchEvent&) {
    got.push_back("pass");
    return false;
  };
  engine.touch(TouchPhase::Began, 200, 200);
  EXPECT_EQ(got, (std::vector<std::string>{"pass", "under"}));
  got.clear();

  // A hidden group hides everything in it.
  overlay.visible = false;
  engine.touch(TouchPhase::Began, 200, 200);
  EXPECT_EQ(got, std::vector<std::string>{"under"});
}

TEST_F(EngineFixture, GroupTransformsPlaceChildren) {
  Group& g = engine.sceneLayer().addGroup();
  g.x = 100, g.y = 50, g.scale = 0.5f;
  auto& r = g.addRect(40, 20, 200, 100, {1, 1, 1});
  r.setAnchor(0, 1);
  const Rect b = r.bounds();
  EXPECT_FLOAT_EQ(b.x, 120);
  EXPECT_FLOAT_EQ(b.y, 10);
  EXPECT_FLOAT_EQ(b.w, 100);
  EXPECT_FLOAT_EQ(b.h, 50);
}

namespace {

// A screen laid out for the visible area it is built in: a background over
// the whole canvas and a button in the visible area's bottom right corner.
class Pad : public Scene {
 public:
  Pad(std::vector<std::string>& got, Rect& laidOut) : got_(got), laidOut_(laidOut) {}
  void create() override {
    laidOut_ = engine().visibleRect();
    auto& bg = view().addRect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0});
    bg.setAnchor(0, 0);
    bg.onTouch = [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) got_.push_back("background");
      return true;
    };
    auto& button = view().addRect(laidOut_.right() - 60, laidOut_.bottom() - 40, 100, 60, {1, 1, 1});
    button.onTouch = [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) got_.push_back("button");
      return true;
    };
  }

 private:
  std::vector<std::string>& got_;
  Rect& laidOut_;
};

// The window pixel at which a canvas point is drawn.
void toPixel(const CanvasFit& f, float cx, float cy, float& px, float& py) {
  px = f.offsetX + cx * f.scale;
  py = f.offsetY + cy * f.scale;
}

}  // namespace

TEST_F(EngineFixture, AResizeKeepsTheShownScreenWholeInTheWindowAndTheNextIsLaidOutForIt) {
  std::vector<std::string> got;
  Rect laidOut;
  engine.scenes().add("pad", [&] { return std::make_unique<Pad>(got, laidOut); });
  engine.setDisplaySize(1280, 962);
  goNow("pad");
  ASSERT_EQ(laidOut, (Rect{0, 0, 1280, 962}));
  const float bx = 1280 - 60, by = 962 - 40;  // the button's centre

  struct Resize {
    int w, h;
  };
  for (Resize r : {Resize{1920, 1080}, Resize{2560, 1080}, Resize{1024, 768}, Resize{800, 1200}}) {
    engine.setDisplaySize(r.w, r.h);
    // Still laid out as it was, and shown whole: the button within the window.
    EXPECT_EQ(engine.visibleRect(), laidOut) << r.w << "x" << r.h;
    const CanvasFit f = engine.displayFit();
    float px, py;
    toPixel(f, bx, by, px, py);
    EXPECT_GE(px, 0) << r.w << "x" << r.h;
    EXPECT_LT(px, r.w) << r.w << "x" << r.h;
    EXPECT_GE(py, 0) << r.w << "x" << r.h;
    EXPECT_LT(py, r.h) << r.w << "x" << r.h;
    got.clear();
    engine.touchAtPixel(TouchPhase::Began, px, py);
    EXPECT_EQ(got, std::vector<std::string>{"button"}) << r.w << "x" << r.h;
  }
  // Cropped as for a new screen, 16:9 would have cut the button off at the foot.
  {
    float px, py;
    toPixel(fitCanvas(1920, 1080), bx, by, px, py);
    EXPECT_GT(py, 1080);
  }

  // The next screen is laid out for the window's shape, and fills it.
  engine.setDisplaySize(1920, 1080);
  goNow("pad");
  EXPECT_EQ(laidOut, fitCanvas(1920, 1080).visible);
  EXPECT_EQ(engine.displayFit().scale, fitCanvas(1920, 1080).scale);
  float px, py;
  toPixel(engine.displayFit(), laidOut.right() - 60, laidOut.bottom() - 40, px, py);
  got.clear();
  engine.touchAtPixel(TouchPhase::Began, px, py);
  EXPECT_EQ(got, std::vector<std::string>{"button"});
}

// On a display wider than 16:9 the bars at the sides take no touches, and
// neither does a part of the canvas that the display does not show.
TEST_F(EngineFixture, TouchesOnTheBarsAndOutsideTheVisibleAreaDoNothing) {
  std::vector<std::string> got;
  Rect laidOut;
  engine.scenes().add("pad", [&] { return std::make_unique<Pad>(got, laidOut); });
  engine.setDisplaySize(2532, 1170);
  goNow("pad");
  ASSERT_EQ(laidOut, (Rect{0, 121, 1280, 720}));
  const CanvasFit f = engine.displayFit();
  const float barWidth = f.offsetX;
  ASSERT_GT(barWidth, 100);
  for (float px : {5.f, barWidth - 1, 2532 - barWidth + 1, 2527.f}) engine.touchAtPixel(TouchPhase::Began, px, 585);
  EXPECT_TRUE(got.empty());
  engine.touchAtPixel(TouchPhase::Began, barWidth + 1, 585);
  EXPECT_EQ(got, std::vector<std::string>{"background"});
  got.clear();
  // Canvas coordinates above and below the band, though the background lies there.
  engine.touch(TouchPhase::Began, 640, 60);
  engine.touch(TouchPhase::Began, 640, 900);
  EXPECT_TRUE(got.empty());
  engine.touch(TouchPhase::Began, 640, 130);
  EXPECT_EQ(got, std::vector<std::string>{"background"});
}
