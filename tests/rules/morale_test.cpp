/*
 * Checks that clampMorale pulls the one field it is pointed at into 0..6, so -3 becomes 0 and 12
 * becomes 6, while an out-of-range EmotionOverall of 9 stays as it was.
 */
#include <gtest/gtest.h>

#include "rules/morale.h"

namespace gm {
namespace {

TEST(ClampMorale, EachFieldBackOnTheScaleOverallLeftToBeDerived) {
  const std::pair<int, int> cases[] = {{-3, 0}, {-1, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 6}, {12, 6}};
  for (int Boxer::*field : {&Boxer::EmotionRecord, &Boxer::EmotionStable, &Boxer::EmotionTraining}) {
    for (auto [value, clamped] : cases) {
      Boxer b;
      b.EmotionOverall = 9;
      b.*field = value;
      clampMorale(b, field);
      EXPECT_EQ(b.*field, clamped) << value;
      EXPECT_EQ(b.EmotionOverall, 9) << "not clamped, not recomputed";
    }
  }
}

}  // namespace
}  // namespace gm
