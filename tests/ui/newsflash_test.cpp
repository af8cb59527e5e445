#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "model/world.h"
#include "ui/newsflash.h"

using namespace gm;

namespace {
struct Newsflash : ::testing::Test {
  ManualClock clock;
  Engine engine{GLOVEMONT_ASSET_DIR, clock, &clock};
  Group& view = engine.sceneLayer().addGroup();
  World world;

  // The default area is 1280 by 962 at the origin, which puts its middle at 640, 481; the expected
  // positions below are offsets from that. The pieces go into the shared view.
  NewsflashPanel panel(NewsflashStart start = NewsflashStart::Shown, Rect v = {0, 0, 1280, 962}) {
    return NewsflashPanel(view, world, v, "images/ralo_daily_update_bkgnd.jpg", start);
  }
};

float lowerEdge(const Text& t) { return t.bounds().bottom(); }

// Long enough to need more than one row in the default panel, whose lines are 1280 - 100 = 1180
// wide.
const std::string longItem =
    "The word from the gym is that Maximilian-Alexander Featherstonehaugh-Montgomery hasn't been performing well in "
    "training, and this has led to his footwork becoming worse. The word from the gym is that it will get better.";
}  // namespace

TEST_F(Newsflash, TenItemsKeepTheLastNineNewestAtTheBottom) {
  NewsflashPanel p = panel();
  for (int i = 1; i <= 10; ++i) p.pushNewsflash("Item " + std::to_string(i));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(p.line(k).text(), "Item " + std::to_string(11 - k)) << k;
  // Stacked upwards 20 apart from the fixed lower edge of line 1.
  EXPECT_FLOAT_EQ(lowerEdge(p.line(1)), 962 / 2 + 210);
  // Y grows downwards, so each older line ends 20 above the top of the newer one. The loop stops
  // at 8 because it reads line k + 1.
  for (int k = 1; k < 9; ++k)
    EXPECT_NEAR(lowerEdge(p.line(k + 1)), p.line(k).bounds().y - 20, 0.01) << k;
}

TEST_F(Newsflash, FewerItemsFillFromTheBottomAndTheLinesAboveStayEmpty) {
  NewsflashPanel p = panel();
  p.pushNewsflash("First");
  p.pushNewsflash("Second");
  EXPECT_EQ(p.line(1).text(), "Second");
  EXPECT_EQ(p.line(2).text(), "First");
  for (int k = 3; k <= 9; ++k) EXPECT_EQ(p.line(k).text(), "") << k;
}

TEST_F(Newsflash, AWrappedItemGrowsUpwardsAndLiftsTheOlderLines) {
  NewsflashPanel p = panel();
  p.pushNewsflash("Short");
  p.pushNewsflash("Also short");
  const float oneRow = p.line(1).height();
  const float olderBefore = lowerEdge(p.line(2));
  p.pushNewsflash(longItem);
  EXPECT_GT(p.line(1).height(), 1.5f * oneRow) << "the long item wraps";
  EXPECT_FLOAT_EQ(lowerEdge(p.line(1)), 962 / 2 + 210) << "line 1 keeps its lower edge";
  EXPECT_NEAR(lowerEdge(p.line(2)), olderBefore - (p.line(1).height() - oneRow), 0.01);
  EXPECT_NEAR(lowerEdge(p.line(3)), p.line(2).bounds().y - 20, 0.01);
}

TEST_F(Newsflash, LinesKeepAMarginOfFiftyOnEachSideOfTheVisibleWidth) {
  // An area with an offset shows that the margin counts from its left edge: x is 100 + 50 = 150
  // and the wrap width 1080 - 100 = 980.
  const Rect v{100, 54.5f, 1080, 853};
  NewsflashPanel p = panel(NewsflashStart::Shown, v);
  p.pushNewsflash(longItem);
  const Text& t = p.line(1);
  EXPECT_FLOAT_EQ(t.bounds().x, v.x + 50);
  EXPECT_EQ(t.wrapWidth(), static_cast<int>(v.w - 100));
  EXPECT_EQ(t.size(), 34);
  EXPECT_EQ(t.font(), "Arial");
}

TEST_F(Newsflash, TheHeaderAndDateLineLieOverTheLines) {
  world.day = 3, world.month = 5, world.dayText = "Sunday";
  NewsflashPanel p = panel();
  const Image* header = nullptr;
  int headerOrder = -1, linesOrder = -1, order = 0;
  walk(view, [&](const DisplayObject& o) {
    if (auto img = dynamic_cast<const Image*>(&o); img && img->path() == "images/ralo_daily_update_header.jpg") {
      header = img;
      headerOrder = order;
    }
    if (&o == &p.line(9)) linesOrder = order;
    ++order;
  });
  ASSERT_NE(header, nullptr);
  EXPECT_GT(headerOrder, linesOrder) << "drawn after, so over, the lines";
  EXPECT_FLOAT_EQ(header->bounds().bottom(), 962 / 2 - 311);
  EXPECT_FLOAT_EQ(header->bounds().x + header->bounds().w / 2, 640);
  EXPECT_EQ(p.dateLine().text(), "Sunday 3.5.2015");
  // The year stays 2015, the value a new World starts with.
  world.day = 4, world.dayText = "Monday";
  p.setDate(world);
  EXPECT_EQ(p.dateLine().text(), "Monday 4.5.2015");
}

TEST_F(Newsflash, AHiddenPanelShowsEveryPieceWithItsFirstItem) {
  NewsflashPanel shown = panel();
  EXPECT_TRUE(shown.shown());
  EXPECT_TRUE(shown.line(1).shownOnScreen());

  // Empties the shared view so that the second panel is alone in it; the first one is not read
  // again.
  view.clear();
  NewsflashPanel p = panel(NewsflashStart::HiddenUntilFirstItem);
  EXPECT_FALSE(p.shown());
  EXPECT_FALSE(p.background().shownOnScreen());
  EXPECT_FALSE(p.dateLine().shownOnScreen());
  EXPECT_FALSE(p.line(1).shownOnScreen());
  p.pushNewsflash("A new world record!");
  EXPECT_TRUE(p.background().shownOnScreen());
  EXPECT_TRUE(p.dateLine().shownOnScreen());
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(p.line(k).shownOnScreen()) << k;
}
