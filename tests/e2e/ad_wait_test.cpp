/*
 * Tests the screens that hold the game while an interstitial advertisement loads, shows and ends.
 * Ad reports go in through the ad service and become handover.adState; the wait screen reads that
 * state at its next frame, logs it, and then shows the ad, moves on or keeps waiting up to a
 * limit. The first tests drive a full session with scripted reports, one runs a lone wait screen
 * with nowhere to go, and the last use the house ad service with its own timing. Time is a manual
 * clock, so nothing happens until a test advances it.
 */
#include <gtest/gtest.h>

#include "engine/ads.h"
#include "engine/analytics.h"
#include "engine/store.h"
#include "scripts/shell/show_inter_ad.h"
#include "shell_fixture.h"
#include "../support/display_shapes.h"
#include "../support/file_text.h"

namespace gm::testing {
namespace {

class AdWait : public ShellTest {
 protected:
  // Delivers one ad report inside an engine event. No frame runs here: adState can be checked as
  // soon as this returns, but the wait screen reacts at the next wait().
  void send(bool error, const std::string& phase) {
    s_->engine.event([&] { s_->ads.send(error, phase); });
  }
  // Goes to the wait screen the way a requesting scene does.
  void request(const std::string& scene) {
    // Cleared before the scene opens, so that a state left by an earlier report can't end the wait
    // at its first frame. A test that wants an early report sends it itself and calls go()
    // directly.
    s_->game.handover.adState = "null";
    ASSERT_TRUE(s_->go(scene));
    ASSERT_EQ(s_->scene(), scene);
    shownAtMs_ = s_->clock.monotonicMs();
  }
  // Runs frames until the scene changes (at most `limitMs`); the time taken.
  int64_t waitForLeave(double limitMs) {
    // Steps one frame at a time, so the result overshoots the moment of leaving by a frame at
    // most. If the scene never changes, the result is about limitMs; callers pass 20000, well
    // above the 15 second limit, so their upper bounds fail in that case.
    const std::string from = s_->scene();
    const int64_t t0 = s_->clock.monotonicMs();
    for (double t = 0; t < limitMs && s_->scene() == from; t += Engine::kFrameMs) s_->wait(Engine::kFrameMs);
    return s_->clock.monotonicMs() - t0;
  }
  int64_t shownAtMs_ = 0;
};

// One wait screen: the scene's name, the word that heads its log lines, and the scene it leads to.
struct Screen {
  const char* scene;
  const char* prefix;
  const char* next;
};
const Screen screens[] = {
    {"scripts.show_inter_ad_start", "Start", "scripts.game"},
    {"scripts.show_inter_ad_quit", "Quit", "scripts.start"},
    {"scripts.show_inter_ad_event", "Event", "scripts.run_card"},
};

TEST_F(AdWait, ShowsTheWaitBackgroundOnly) {
  Session& s = start();
  request("scripts.show_inter_ad_start");
  EXPECT_TRUE(s.texts().empty());
  int images = 0;
  // Counts the images in the whole scene layer, so a second picture fails the test even if it lies
  // hidden behind the first.
  walk(s.engine.sceneLayer(), [&](const DisplayObject& o) {
    if (auto i = dynamic_cast<const Image*>(&o)) {
      ++images;
      EXPECT_EQ(i->path(), "images/wait_background.jpg");
      EXPECT_FLOAT_EQ(i->x, kCanvasWidth / 2);
      EXPECT_FLOAT_EQ(i->y, kCanvasHeight / 2);
    }
  });
  EXPECT_EQ(images, 1);
}

TEST_F(AdWait, FailedBeforeTheWaitMovesOnAtTheFirstFrame) {
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.scene);
    Session& s = start();
    request(sc.scene);
    send(true, "failed");
    // Taken after the report and before the frame, so events()[before] is the first line the wait
    // screen itself logs.
    const size_t before = s.events().size();
    s.wait(Engine::kFrameMs);
    EXPECT_EQ(s.scene(), sc.next);
    ASSERT_GT(s.events().size(), before);
    EXPECT_EQ(s.events()[before], std::string(sc.prefix) + ": adState = failed");
    // The hub logs a page view of its own when it opens, so the road to scripts.game adds two
    // lines and the others one. Making one side a std::string compares the text, not the pointers.
    const size_t hubsOwn = sc.next == std::string("scripts.game") ? 1 : 0;
    EXPECT_EQ(s.events().size(), before + 1 + hubsOwn);
    EXPECT_EQ(s.game.handover.adState, "null");
  }
}

TEST_F(AdWait, LoadedBeforeTheWaitIsShownThenShownMovesOn) {
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.scene);
    Session& s = start();
    s.game.handover.adState = "null";
    send(false, "loaded");  // arrives before the wait screen, as on the new-game road
    ASSERT_TRUE(s.go(sc.scene));
    const size_t before = s.events().size();
    s.wait(Engine::kFrameMs);
    const std::string p = sc.prefix;
    // One frame does both steps: it logs the loaded state, then shows the ad and turns the state
    // to "visible". That state isn't logged, which is why the count below stays at before + 2.
    EXPECT_EQ(eventsFrom(before),
              (std::vector<std::string>{p + ": adState = loaded", p + ": ad is loaded and is being shown"}));
    EXPECT_EQ(s.game.handover.adState, "visible");
    EXPECT_EQ(adCalls("showInterstitial"), 1);
    s.wait(2000);  // showing: nothing more is logged
    EXPECT_EQ(s.events().size(), before + 2);
    EXPECT_EQ(s.scene(), sc.scene);
    send(false, "shown");
    s.wait(Engine::kFrameMs);
    EXPECT_EQ(s.scene(), sc.next);
    EXPECT_EQ(s.events()[before + 2], p + ": adState = shown");
    EXPECT_EQ(s.game.handover.adState, "null");
    // An ad that reported its own end needs no hiding; the hide call belongs to the time limit.
    EXPECT_EQ(adCalls("hideInterstitial"), 0);
  }
}

TEST_F(AdWait, NothingReportedEndsAtTheLimitInWholeSeconds) {
  Session& s = start();
  s.wait(400);  // the screen appears part-way through a second
  request("scripts.show_inter_ad_start");
  const size_t before = s.events().size();
  const int64_t took = waitForLeave(20000);
  EXPECT_EQ(s.scene(), "scripts.game");
  // The limit counts whole seconds, so a screen that appears part-way through one leaves early by
  // that part: 400 ms in, 15 counted seconds last about 14600 ms. The 17 ms above the limit allow
  // for the frame that notices it.
  EXPECT_GT(took, 14000);
  EXPECT_LE(took, 15000 + 17);
  EXPECT_EQ(eventsFrom(before), (std::vector<std::string>{"Start: Ad Load Time Exceeded: 15 secs",
                                                          "Main Menu Page Viewed"}));
  // Hiding is asked for at the limit even though no ad was ever shown.
  EXPECT_EQ(adCalls("hideInterstitial"), 1);
  EXPECT_EQ(s.game.handover.adState, "null");
}

TEST_F(AdWait, TheLimitIsTheSettingAndCountsFromTheScreenNotTheRequest) {
  Session& s = start();
  s.game.handover.adWaitLimitSecs = 3;
  s.game.handover.adState = "null";  // requested long before
  s.wait(10000);
  request("scripts.show_inter_ad_quit");
  const int64_t took = waitForLeave(20000);
  // The 10 seconds before the request already exceed the limit of 3, so counting from the earlier
  // moment would leave at once and fail this lower bound.
  EXPECT_GT(took, 2000);
  EXPECT_LE(took, 3000 + 17);
  EXPECT_EQ(s.events().back(), "Quit: Ad Load Time Exceeded: 3 secs");
}

TEST_F(AdWait, AClockSetBackDoesNotHangTheWait) {
  Session& s = start();
  request("scripts.show_inter_ad_start");
  s.wait(5000);
  s.clock.setStart(1700000000 - 86400);  // the device's clock goes back a day
  const int64_t took = waitForLeave(20000);
  EXPECT_EQ(s.scene(), "scripts.game");
  // Five of the 15 seconds were spent before the change, leaving at most 10. The time is measured
  // on the monotonic clock, which the new date doesn't disturb.
  EXPECT_LE(took, 10000 + 17);
}

TEST_F(AdWait, LoadedButNoInterstitialLogsEveryFrameUntilTheLimit) {
  Session& s = start();
  request("scripts.show_inter_ad_event");
  send(false, "loaded");
  s.ads.loaded = false;  // the report was another advertisement's
  const size_t before = s.events().size();
  s.wait(Engine::kFrameMs * 10);
  // Ten frames give ten equal lines: with no ad to show, the state stays "loaded" and is read
  // afresh each frame.
  EXPECT_EQ(eventsFrom(before), std::vector<std::string>(10, "Event: adState = loaded"));
  waitForLeave(20000);
  EXPECT_EQ(s.scene(), "scripts.run_card");
  EXPECT_EQ(s.events().back(), "Event: Ad Load Time Exceeded: 15 secs");
  EXPECT_EQ(s.events()[s.events().size() - 2], "Event: adState = loaded");
  // Leaving at the limit doesn't reset the state, unlike leaving on "failed" or "shown", which
  // sets it to "null".
  EXPECT_EQ(s.game.handover.adState, "loaded");
  EXPECT_EQ(adCalls("showInterstitial"), 0);
}

TEST_F(AdWait, ShownButNeverReportedIsHiddenAtTheLimit) {
  Session& s = start();
  request("scripts.show_inter_ad_start");
  send(false, "loaded");
  s.wait(Engine::kFrameMs);
  EXPECT_EQ(s.game.handover.adState, "visible");
  waitForLeave(20000);
  EXPECT_EQ(s.scene(), "scripts.game");
  EXPECT_EQ(adCalls("hideInterstitial"), 1);
  // The state stays "visible" after the hide, as the limit leaves it alone.
  EXPECT_EQ(s.game.handover.adState, "visible");
}

TEST_F(AdWait, AnOtherEventDuringTheWaitClearsTheStateAndTheLimitStands) {
  Session& s = start();
  request("scripts.show_inter_ad_start");
  send(false, "loaded");
  send(false, "bannerLoaded");  // of two events between frames only the last counts
  // The second report replaced "loaded" before a frame could read it, so the ad isn't shown and
  // nothing is logged until the limit.
  EXPECT_EQ(s.game.handover.adState, "null");
  const size_t before = s.events().size();
  s.wait(5000);
  EXPECT_EQ(s.events().size(), before);
  EXPECT_EQ(s.scene(), "scripts.show_inter_ad_start");
  waitForLeave(20000);
  EXPECT_EQ(s.scene(), "scripts.game");
}

TEST_F(AdWait, TouchesDoNothing) {
  Session& s = start();
  request("scripts.show_inter_ad_event");
  s.game.handover.adState = "null";
  const size_t before = s.events().size();
  for (float x : {10.f, 640.f, 1270.f}) s.tapAt(x, 480);
  EXPECT_EQ(s.scene(), "scripts.show_inter_ad_event");
  EXPECT_EQ(s.game.handover.adState, "null");
  EXPECT_EQ(s.events().size(), before);
}

// A game whose only scene is a wait screen: where it leads is not registered,
// as every registered scene has a name of its own to lead to.
class AdWaitAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    ads.start([this](const AdEvent& e) { game.onAdEvent(e); }, "", false);
    game.handover.adWaitLimitSecs = 15;
  }
  // The engine holds scenes that were given game, and game, declared last, is destroyed first.
  // Shutting the scenes down here ends them while it still exists.
  void TearDown() override { engine.scenes().shutdown(); }
  ManualClock clock{1700000000};
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  MemoryAnalytics analytics;
  ScriptedAdService ads;
  JsonStore store{std::filesystem::temp_directory_path() / "glovemont_ad_wait_alone_never_written"};
  Game game{engine, analytics, ads, store, Settings{}};
};

TEST_F(AdWaitAlone, MovesOnOnceOnlyEvenWhereTheNextSceneIsNotThere) {
  engine.scenes().add("scripts.show_inter_ad_nowhere",
                      [this] { return std::make_unique<ShowInterAd>(game, "Event", scene::runCard); });
  ASSERT_FALSE(engine.scenes().has(scene::runCard.name));
  game.handover.adState = "null";
  engine.event([&] { ASSERT_TRUE(engine.scenes().go("scripts.show_inter_ad_nowhere")); });
  ASSERT_EQ(engine.scenes().currentName(), "scripts.show_inter_ad_nowhere");
  engine.event([&] { ads.send(true, "failed"); });
  // Runs past the 15 second limit as well. A screen that tried again would log the failure each
  // frame or the exceeded limit; a single line shows it finished once.
  engine.advance(20000);
  EXPECT_EQ(engine.scenes().currentName(), "scripts.show_inter_ad_nowhere");
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Event: adState = failed"});
}

// The local house advertisements: our own interstitial after a short load,
// reported shown when the player closes it.
class HouseAds : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testFolder("house_ads");
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    engine.scenes().shutdown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  ManualClock clock{1700000000};
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  MemoryAnalytics analytics;
  HouseAdService ads{engine, houseAd()};
  JsonStore store{dir};
  Game game{engine, analytics, ads, store, Settings{}};
  std::ostringstream console;
};

TEST_F(HouseAds, QuitRoadShowsOurInterstitialAndGoesOnWhenItIsClosed) {
  startUp(game, console);
  engine.event([&] {
    // Cleared before the load is requested, so the next state the wait screen sees comes from this
    // request.
    game.handover.adState = "null";
    game.ads.loadInterstitial();
    engine.scenes().go("scripts.show_inter_ad_quit");
  });
  engine.advance(1000);
  EXPECT_FALSE(ads.interstitialShowing());
  // The house ad takes between 1000 and 1500 ms to load, so it's absent at the first check and up
  // at this one.
  engine.advance(500);
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_EQ(game.handover.adState, "visible");
  engine.advance(3000);  // the player looks at it
  EXPECT_EQ(engine.scenes().currentName(), "scripts.show_inter_ad_quit");
  engine.tap(640, 480);
  // Closing the ad has to be reported and then read by the wait screen, so the tap is followed by
  // two frames.
  engine.advance(Engine::kFrameMs * 2);
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(engine.scenes().currentName(), "scripts.start");
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"Quit: adState = loaded",
                                                        "Quit: ad is loaded and is being shown",
                                                        "Quit: adState = shown"}));
}

TEST_F(HouseAds, ARequestWhenOneIsAlreadyLoadedReportsItAgain) {
  startUp(game, console);
  engine.event([&] { game.ads.loadInterstitial(); });
  engine.advance(1500);
  ASSERT_EQ(game.handover.adState, "loaded");
  // Cleared by a hub touch, then asked for again: the loaded one is reported anew.
  game.handover.adState = "null";
  engine.event([&] { game.ads.loadInterstitial(); });
  // One frame is far shorter than the load time, so "loaded" here can't come from a new load.
  engine.advance(Engine::kFrameMs);
  EXPECT_EQ(game.handover.adState, "loaded");
}

// The banner is one finished image filling its band along the top edge,
// there on every display shape, and gone again when the hub hides it.
TEST_F(HouseAds, TheBannerIsOneImageAlongTheTopEdge) {
  for (const auto& shape : gm::testing::kDisplayShapes) {
    const Rect v = shape.visible();
    gm::testing::useDisplay(engine, shape);
    ads.showBanner();
    std::vector<const Image*> images;
    int texts = 0;
    walk(engine.systemLayer(), [&](const DisplayObject& o) {
      if (auto i = dynamic_cast<const Image*>(&o)) images.push_back(i);
      texts += dynamic_cast<const Text*>(&o) != nullptr;
    });
    // Must hold before images[0] is read below.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0]->loaded()) << images[0]->path();
    const Rect b = images[0]->bounds();
    // The top edge is that of the visible area, which varies with the display shape, while the
    // centre stays at 640 on all of them.
    EXPECT_FLOAT_EQ(b.y, v.y);
    EXPECT_FLOAT_EQ(b.x + b.w / 2, 640);
    EXPECT_GE(b.w, 640);
    EXPECT_EQ(texts, 0);
    // Empties the layer for the next shape; a banner left behind would be counted again there.
    ads.hideBanner();
    EXPECT_TRUE(engine.systemLayer().children().empty());
  }
  EXPECT_TRUE(engine.images().missing().empty());
}

}  // namespace
}  // namespace gm::testing
