#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

struct SoakOptions {
  uint64_t seed = 1;
  int years = 1;                     // game years to play
  bool checkEveryDay = true;         // checkWorld after every day and a save and load every month
  std::filesystem::path dataDir;     // the game's data folder (required)
  std::filesystem::path corpusDir;   // when set, the automatic slot of every corpusEvery-th month is copied here
  int corpusEvery = 12;
};

struct SoakReport {
  uint64_t seed = 0;
  int years = 0;        // whole game years played
  int days = 0;
  int nights = 0;       // fight nights run
  int cancelled = 0;    // Saturdays whose event was cancelled
  int retirements = 0;
  int champions = 0;    // changes of the world title
  int offers = 0;       // fight offers made to the player
  double wallSeconds = 0;
  std::vector<std::string> faults;  // each with the game date it was found on
};

// One game from a seed, built as a new game leaves it (two rookies signed, the
// first card booked), then played by the debug auto-play through the real
// scenes on virtual time until the given number of game years has passed.
SoakReport runSoak(const SoakOptions& o);

}  // namespace gm
