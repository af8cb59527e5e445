/*
 * Pins down the words, numbers and colours shown for a corner's condition, the speed button's
 * label, and the numbered facts and tips. Each test calls plain functions with values chosen at or
 * near the edges of their bands, so no screen has to be built.
 */
#include <gtest/gtest.h>

#include <set>

#include "scripts/fight/fight_facts.h"
#include "scripts/fight/fight_view.h"
#include "ui/colours.h"

namespace gm {
namespace {

TEST(CornerPanel, ValueReadsItsWordAndTheValueToTwoDecimals) {
  struct Case {
    CornerValue kind;
    double value;
    const char* text;
  };
  // 12.125 is exact in binary and must give 12.13, so a half is rounded up; printing that rounds
  // halves to even would give 12.12. Trailing zeros are dropped, as in 30.1 and 80.
  const Case cases[] = {
      {CornerValue::Energy, 72.3456, "Fairly Energetic (72.35)"},
      {CornerValue::Energy, 100, "Peak Energy (100)"},
      {CornerValue::Energy, 99.996, "Energetic (100)"},  // the word from the value, not from its rounding
      {CornerValue::Energy, 30.1, "Tiring (30.1)"},
      {CornerValue::Bruising, 95, "Unmarked (95)"},
      {CornerValue::Bruising, 0, "Eyes Practically Swollen Shut (0)"},
      {CornerValue::Cuts, 79.995, "Broken Skin, Light Blood Flow (80)"},
      {CornerValue::Cuts, 90, "No Open Cuts (90)"},
      {CornerValue::KO, 40.64, "Light-Headed (40.64)"},
      {CornerValue::KO, 12.125, "Very Groggy (12.13)"},
  };
  for (const Case& c : cases) EXPECT_EQ(cornerValueText(c.kind, c.value), c.text) << c.value;
}

TEST(CornerPanel, ValueColourBandsDifferForEnergyAndBruisingFromCutsAndKO) {
  struct Case {
    CornerValue kind;
    double value;
    Color colour;
  };
  // The same 82 is orange for bruising but green for KO: green starts at 85 for energy and
  // bruising, and by 80 for cuts. A KO value below zero is still red.
  const Case cases[] = {
      {CornerValue::Energy, 29.99, textColourRed},    {CornerValue::Energy, 30, textColourOrange},
      {CornerValue::Energy, 84.99, textColourOrange}, {CornerValue::Energy, 85, textColourGreen},
      {CornerValue::Bruising, 29.99, textColourRed},  {CornerValue::Bruising, 82, textColourOrange},
      {CornerValue::Bruising, 85, textColourGreen},   {CornerValue::Cuts, 0, textColourRed},
      {CornerValue::Cuts, 79.99, textColourOrange},   {CornerValue::Cuts, 80, textColourGreen},
      {CornerValue::KO, -40, textColourRed},          {CornerValue::KO, 30, textColourOrange},
      {CornerValue::KO, 82, textColourGreen},
  };
  for (const Case& c : cases) EXPECT_EQ(cornerValueColour(c.kind, c.value), c.colour) << c.value;
}

TEST(SpeedButton, LabelHasNoTrailingZeros) {
  EXPECT_EQ(speedLabel(0.5), "Speed\n(0.5 secs)");
  EXPECT_EQ(speedLabel(2), "Speed\n(2 secs)");
  EXPECT_EQ(speedLabel(3.5), "Speed\n(3.5 secs)");
}

TEST(FightFacts, ElevenFactsThenTwentyTipsAllDifferent) {
  std::set<std::string> texts;
  for (int n = 1; n <= fightFactCount; ++n) {
    const std::string& t = fightFactText(n);
    // Stops the test on a short text, so back() below is not called on an empty string.
    ASSERT_GT(t.size(), 20u) << n;
    // Compares both ways: a tip before number 12 fails, and so does a later text without the
    // prefix.
    EXPECT_EQ(t.rfind("TIP: ", 0) == 0, n >= 12) << n;
    EXPECT_NE(t.back(), ' ') << n;
    texts.insert(t);
  }
  // The set drops repeats, so 31 means 11 facts and 20 tips with no two alike.
  EXPECT_EQ(texts.size(), 31u);
  // 0 and 32 lie just outside the range on either side and give a dash.
  EXPECT_EQ(fightFactText(0), "-");
  EXPECT_EQ(fightFactText(32), "-");
}

}  // namespace
}  // namespace gm
