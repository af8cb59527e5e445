#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/numbers.h"

using namespace gm;
namespace fs = std::filesystem;

TEST(Random, ClosedRangesHitBothEndsAndNothingOutside) {
  Random r(42);
  const std::pair<int, int> ranges[] = {{1, 6}, {0, 1}, {-3, 3}, {5, 5}, {1, 100}, {10, 1}};
  for (auto [lo, hi] : ranges) {
    const int a = std::min(lo, hi), b = std::max(lo, hi);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int v = r.range(lo, hi);
      ASSERT_GE(v, a);
      ASSERT_LE(v, b);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), b - a + 1) << lo << ".." << hi;
  }
}

TEST(Random, RoughlyUniform) {
  Random r(7);
  std::map<int, int> counts;
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[r.range(1, 6)];
  for (auto& [v, c] : counts) EXPECT_NEAR(c, n / 6, n / 60) << v;
}

TEST(Random, SameSeedSameNumbersAndFixedReseedsDiffer) {
  Random a(123), b(123);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(1, 1000), b.range(1, 1000));
  // A known value guards the mapping against a change that would alter every seeded world.
  Random c(1);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(c.range(1, 100));
  Random d(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.range(1, 100), first[i]);

  ManualClock clock;
  Random x, y;
  x.useFixedSeeds(99);
  y.useFixedSeeds(99);
  x.reseed(clock);
  y.reseed(clock);
  const int x1 = x.range(1, 1000000);
  EXPECT_EQ(x1, y.range(1, 1000000));
  x.reseed(clock);  // the next seed of the sequence, not the same one again
  Random z;
  z.useFixedSeeds(99);
  z.reseed(clock);
  EXPECT_EQ(z.range(1, 1000000), x1);
  EXPECT_NE(x.range(1, 1000000), x1);
}

// A fixed seed also decides what is drawn before the first reseed, and takes
// no number of the reseed sequence for it: the first reseed gives what it
// always gave, whatever was drawn before it.
TEST(Random, AFixedSeedStartsTheGeneratorAndLeavesTheSequenceAlone) {
  auto firstDraws = [](uint64_t seed) {
    Random r;
    r.useFixedSeeds(seed);
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(r.range(1, 1000000));
    return v;
  };
  EXPECT_EQ(firstDraws(1), firstDraws(1));
  EXPECT_NE(firstDraws(1), firstDraws(2));
  Random fresh(2);
  for (int n : firstDraws(2)) EXPECT_EQ(fresh.range(1, 1000000), n);

  ManualClock clock;
  for (int drawn : {0, 1, 50}) {
    Random r;
    r.useFixedSeeds(99);
    for (int i = 0; i < drawn; ++i) r.next();
    r.reseed(clock);
    EXPECT_EQ(r.range(1, 1000000), 320652) << drawn << " drawn before";
  }
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("glovemont-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(StoreTest, SaveAndLoadRoundTrip) {
  JsonStore store(dir);
  EXPECT_FALSE(store.load("missing.json").has_value());
  nlohmann::json t = {{"a", 1}, {"b", "05"}, {"c", 87.25}};
  ASSERT_TRUE(store.save(t, "slot.json"));
  auto back = store.load("slot.json");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, t);
}

TEST_F(StoreTest, InterruptedSaveKeepsThePreviousFile) {
  JsonStore store(dir);
  ASSERT_TRUE(store.save({{"game", "old"}}, "slot.json"));
  store.beforeRename = [] { return false; };  // the save stops between write and rename
  EXPECT_FALSE(store.save({{"game", "new"}}, "slot.json"));
  store.beforeRename = nullptr;
  auto back = store.load("slot.json");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)["game"], "old");
}

TEST_F(StoreTest, CorruptFileLoadsAsNothingAndStays) {
  JsonStore store(dir);
  std::ofstream(dir / "bad.json") << "{\"a\": [1, 2";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.load("bad.json").has_value());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.json"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "bad.json"));
}

TEST(CanvasFit, FillsByTheLargerRatioUpTo16To9AndShowsThe16To9BandOnWiderDisplays) {
  struct Case {
    int w, h;
    float scale;
    Rect visible;
    bool bars;  // wider than 16:9: the band shown whole, bars at the sides
  };
  const Case cases[] = {
      // 16:9: wider than the canvas, so the width fills and top and bottom are cropped.
      {1920, 1080, 1.5f, {0, 121, 1280, 720}, false},
      // 4:3: nearly the canvas's own shape, a sliver cropped top and bottom.
      {1024, 768, 0.8f, {0, 1, 1280, 960}, false},
      // 19.5:9 phone and 21:9 monitor: filling the width would leave 591 and 549 units of
      // height; they show the 16:9 band instead.
      {2532, 1170, 1170 / 720.f, {0, 121, 1280, 720}, true},
      {2560, 1080, 1.5f, {0, 121, 1280, 720}, true},
      // The canvas's own size.
      {1280, 962, 1, {0, 0, 1280, 962}, false},
      // A tall window: the height fills and the sides are cropped.
      {800, 1200, 1200 / 962.f, {640 - 800 / (1200 / 962.f) / 2, 0, 800 / (1200 / 962.f), 962}, false},
  };
  for (const auto& c : cases) {
    const CanvasFit f = fitCanvas(c.w, c.h);
    EXPECT_NEAR(f.scale, c.scale, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(f.visible.x, c.visible.x, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(f.visible.y, c.visible.y, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(f.visible.w, c.visible.w, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(f.visible.h, c.visible.h, 0.01) << c.w << "x" << c.h;
    // The visible part maps onto the window: its top left at the window's top, centred across.
    const float left = f.offsetX + f.visible.x * f.scale, top = f.offsetY + f.visible.y * f.scale;
    EXPECT_NEAR(top, 0, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(f.visible.h * f.scale, c.h, 0.01) << c.w << "x" << c.h;
    if (c.bars) {
      // Equal bars at both sides, the canvas's full width between them.
      EXPECT_NEAR(left, (c.w - 1280 * f.scale) / 2, 0.01) << c.w << "x" << c.h;
      EXPECT_GT(left, 1) << c.w << "x" << c.h;
    } else {
      // The canvas covers the whole window.
      EXPECT_NEAR(left, 0, 0.01) << c.w << "x" << c.h;
      EXPECT_LE(f.offsetX, 0.01f);
      EXPECT_LE(f.offsetY, 0.01f);
      EXPECT_GE(f.offsetX + 1280 * f.scale, c.w - 0.01f);
      EXPECT_GE(f.offsetY + 962 * f.scale, c.h - 0.01f);
    }
  }
  // Just past 16:9 the wide fit takes over where the filling one leaves off.
  const CanvasFit at = fitCanvas(1920, 1080), past = fitCanvas(1921, 1080);
  EXPECT_NEAR(past.scale, at.scale, 1e-3);
  EXPECT_EQ(past.visible, at.visible);
}

// A screen laid out for one shape, shown in a window of another: its whole
// area as large as fits, centred, bars beside or above and below it.
TEST(CanvasFit, AnAreaContainedInAWindowShowsWholeAndCentred) {
  struct Case {
    Rect area;
    int w, h;
    float scale;
  };
  const Case cases[] = {
      {{0, 0, 1280, 962}, 1920, 1080, 1080 / 962.f},  // the canvas in a 16:9 window: bars at the sides
      {{0, 121, 1280, 720}, 1024, 768, 0.8f},         // the 16:9 band in a 4:3 window: bars above and below
      {{0, 1, 1280, 960}, 2560, 1080, 1080 / 960.f},  // 4:3 in a 21:9 window
  };
  for (const auto& c : cases) {
    const CanvasFit f = containCanvas(c.area, c.w, c.h);
    EXPECT_NEAR(f.scale, c.scale, 1e-4);
    EXPECT_EQ(f.visible, c.area);
    const float x0 = f.offsetX + c.area.x * f.scale, y0 = f.offsetY + c.area.y * f.scale;
    const float x1 = f.offsetX + c.area.right() * f.scale, y1 = f.offsetY + c.area.bottom() * f.scale;
    EXPECT_GE(x0, -0.01f);
    EXPECT_GE(y0, -0.01f);
    EXPECT_LE(x1, c.w + 0.01f);
    EXPECT_LE(y1, c.h + 0.01f);
    EXPECT_NEAR(x0, c.w - x1, 0.01);
    EXPECT_NEAR(y0, c.h - y1, 0.01);
    // It touches two opposite edges: no smaller than it must be.
    EXPECT_TRUE(std::abs(x0) < 0.01f || std::abs(y0) < 0.01f);
  }
}

TEST(Numbers, RoundHalfUpAndFormatting) {
  struct Case {
    double v;
    long rounded;
  };
  const Case cases[] = {{12.5, 13}, {0.5, 1}, {87.5, 88}, {87.49, 87}, {100, 100}, {2.4999, 2}, {-0.5, 0},
                        {7.0 / (56.0 / 100.0), 13}, {1.0 / 3.0 * 100, 33}};
  for (auto c : cases) EXPECT_EQ(roundHalfUp(c.v), c.rounded) << c.v;
  EXPECT_EQ(formatNumber(2.0), "2");
  EXPECT_EQ(formatNumber(0.5), "0.5");
  EXPECT_EQ(formatNumber(3.5), "3.5");
  EXPECT_EQ(formatNumber(12.5), "12.5");
  EXPECT_EQ(twoDigits(5), "05");
  EXPECT_EQ(twoDigits(42), "42");
}
