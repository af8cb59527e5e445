/*
 * Measures text as the engine lays it out, taking the height of one line as the unit for two
 * forced lines, a wrapped paragraph and a text shortened later.
 */
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"

using namespace gm;

TEST(TextLayout, ArialResolvesToAFont) {
  EXPECT_FALSE(TextLayout::resolveFont("Arial").empty());
}

TEST(TextLayout, WrapsAtTheWidthAndBreaksAtNewlines) {
  ManualClock clock;
  Engine engine(GLOVEMONT_ASSET_DIR, clock, &clock);
  Group& g = engine.sceneLayer().addGroup();
  auto& one = g.addText("Stats", 0, 0, 22, 0);
  const float line = one.height();
  ASSERT_GT(line, 10);
  auto& two = g.addText("Offer\nContract", 0, 0, 22, 115, Align::Center);
  EXPECT_NEAR(two.height(), 2 * line, 2);
  auto& wrapped = g.addText("the quick brown fox jumps over the lazy dog again and again", 0, 0, 22, 200);
  // With a line height of 25, at least three lines means 73 or more: 3 * 25 - 2.
  EXPECT_GE(wrapped.height(), 3 * line - 2);
  EXPECT_LE(wrapped.block()->w, 200);
  EXPECT_FLOAT_EQ(wrapped.width(), 200);
  // Changing the text while shown re-measures it.
  wrapped.setText("short");
  EXPECT_NEAR(wrapped.height(), line, 1);
}
