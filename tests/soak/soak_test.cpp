#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "app/soak.h"
#include "model/player.h"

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

// A game played by the soak's manager through the screens: he keeps his
// stable full, books his boxers himself, takes some of the Monday's offers,
// and signs again the boxers whose contracts end; the bouts he books are the
// bouts his boxers fight, and the world keeps its rules every day.
TEST(Soak, AManagedGameBooksSignsAndTakesOffers) {
  SoakOptions o;
  o.seed = 2;
  o.years = 2;
  o.manage = true;
  o.dataDir = fs::temp_directory_path() / ("glovemont_soak_managed_" + std::to_string(::getpid()));
  fs::remove_all(o.dataDir);
  const SoakReport r = runSoak(o);
  fs::remove_all(o.dataDir);
  EXPECT_EQ(joined(r.faults), "");
  EXPECT_EQ(r.years, 2);
  EXPECT_EQ(r.nights + r.cancelled, r.days / 7);
  const ManagerFigures& m = r.manager;
  EXPECT_GT(m.bookings, 50) << "about one bout a month for each of three boxers";
  EXPECT_GT(m.offersAccepted, 0);
  EXPECT_GE(m.offersRejected, 2 * m.offersAccepted) << "one offer in three is taken";
  EXPECT_GT(r.contractsEnded, 0);
  EXPECT_GT(m.resignings, 0);
  EXPECT_GE(m.signings, r.contractsEnded) << "every place a contract left empty was filled again";
  // Every bout booked or taken was fought, but those still to come at the end
  // (one for each of the three boxers at most).
  EXPECT_LE(r.playerFights, m.bookings + m.offersAccepted);
  EXPECT_GE(r.playerFights, m.bookings + m.offersAccepted - stableSize);
}

}  // namespace
}  // namespace gm
