#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
