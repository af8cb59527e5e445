/*
 * Runs the bout writer with a seeded random source and a manual clock, then reads its output back
 * as one JSON object per line. One test checks the contents and ranges of each record, the other
 * how the output depends on the seed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/clock.h"
#include "engine/random.h"
#include "app/bout_lines.h"

namespace gm {
namespace {

// Generator and clock are new on each call, so no state carries over and two outputs can be
// compared as whole strings.
std::string lines(uint64_t seed, int n) {
  Random rng;
  rng.useFixedSeeds(seed);
  ManualClock clock;
  std::ostringstream out;
  writeBoutLines(n, rng, clock, out);
  return out.str();
}

TEST(BoutLines, OneLinePerBoutWithBothBoxersAndTheResult) {
  const std::string text = lines(42, 60);
  std::istringstream in(text);
  std::string line;
  int n = 0;
  std::set<std::string> types;
  const char* attributes[] = {"Recovery", "Strength",  "Stamina",  "Chin",    "Toughness", "Intelligence", "Accuracy",
                              "Defence",  "Determination", "Awareness", "Dodging", "HandSpeed", "Footwork", "Cuts"};
  while (std::getline(in, line)) {
    ++n;
    const auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["bout"], n);
    for (const char* side : {"red", "blue"}) {
      const auto& b = j[side];
      for (const char* a : attributes) {
        // The const operator[] of nlohmann::json must not be given a missing key, so presence is
        // asserted before the value is read.
        ASSERT_TRUE(b.contains(a)) << a;
        EXPECT_GE(b[a].get<int>(), 1);
        EXPECT_LE(b[a].get<int>(), 20);
      }
      EXPECT_GE(b["Energy"].get<double>(), 1);
      EXPECT_LE(b["Energy"].get<double>(), 100);
      EXPECT_GE(b["KOCondition"].get<double>(), -100);
      EXPECT_GE(b["BruiseCondition"].get<double>(), 0);
      EXPECT_GE(b["CutCondition"].get<double>(), 0);
    }
    const std::string type = j["winType"];
    types.insert(type);
    EXPECT_GE(j["matchWinner"].get<int>(), 0);
    EXPECT_LE(j["matchWinner"].get<int>(), 2);
    EXPECT_LE(j["fightRound"].get<int>(), 10);
    // A points result needs the full distance: round 10 with its clock at 3:00.
    if (type == "Pts") {
      EXPECT_EQ(j["fightRound"], 10);
      EXPECT_EQ(j["roundMins"], 3);
      EXPECT_EQ(j["roundSecs"], 0);
    }
  }
  EXPECT_EQ(n, 60);
  // Sixty bouts must end in at least two different ways.
  EXPECT_GT(types.size(), 1u);
}

TEST(BoutLines, TheRunsSeedDecidesEveryBout) {
  EXPECT_EQ(lines(7, 15), lines(7, 15));
  EXPECT_NE(lines(7, 15), lines(8, 15));
}

}  // namespace
}  // namespace gm
