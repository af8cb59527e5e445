#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "app/soak.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& faults) {
  std::string s;
  for (auto& f : faults) s += f + "\n";
  return s;
}

// Two game years of two seeded games, played by the auto-play through the
// real scenes: every day's world keeps its rules, and every monthly save
// loads back as the same world.
TEST(Soak, TwoGameYearsOverTwoSeeds) {
  int offers = 0, retirements = 0;
  for (uint64_t seed : {11u, 12u}) {
    SCOPED_TRACE(seed);
    SoakOptions o;
    o.seed = seed;
    o.years = 2;
    o.dataDir = fs::temp_directory_path() / ("glovemont_soak_" + std::to_string(::getpid()) + "_" + std::to_string(seed));
    fs::remove_all(o.dataDir);
    const SoakReport r = runSoak(o);
    fs::remove_all(o.dataDir);
    EXPECT_EQ(joined(r.faults), "");
    EXPECT_EQ(r.years, 2);
    EXPECT_GE(r.days, 730);
    EXPECT_EQ(r.nights + r.cancelled, r.days / 7) << "every Saturday (from a Sunday on) has its night or its cancellation";
    EXPECT_GT(r.nights, r.cancelled * 10) << "nearly every Saturday's card is full";
    offers += r.offers;
    retirements += r.retirements;
  }
  EXPECT_GT(offers, 0) << "the player's free boxers are offered bouts";
  EXPECT_GT(retirements, 0);
}

}  // namespace
}  // namespace gm
