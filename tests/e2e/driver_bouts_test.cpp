#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/driver_script.h"
#include "app/session.h"

using namespace gm;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> boutLines(std::optional<uint64_t> seed, int n) {
  SessionOptions o;
  o.dataDir = fs::temp_directory_path() / ("glovemont-driver-bouts-" + std::to_string(::getpid()));
  fs::remove_all(o.dataDir);
  o.seed = seed;
  o.nowEpoch = 1700000000;  // one second for the whole command
  const fs::path file = o.dataDir / "bouts.jsonl";
  std::vector<std::string> lines;
  {
    Session s(o);
    std::istringstream in("bouts " + std::to_string(n) + " " + file.string() + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(runDriverScript(s, in, out, err, false), 0) << err.str();
    std::ifstream f(file);
    for (std::string line; std::getline(f, line);) lines.push_back(line);
  }
  fs::remove_all(o.dataDir);
  return lines;
}
}  // namespace

// Without a seed the bouts no longer cycle through a handful of fights: the
// reseeds follow one sequence started from the clock, as with --seed.
TEST(DriverBouts, WithoutASeedEveryBoutIsItsOwn) {
  const auto lines = boutLines(std::nullopt, 300);
  ASSERT_EQ(lines.size(), 300u);
  const std::set<std::string> distinct(lines.begin(), lines.end());
  EXPECT_EQ(distinct.size(), lines.size());
  EXPECT_NE(boutLines(std::nullopt, 20), boutLines(std::nullopt, 20)) << "two runs in one second differ";
  EXPECT_EQ(boutLines(7, 20), boutLines(7, 20));
}
