#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/soak_manager.h"

namespace gm {

struct SoakOptions {
  uint64_t seed = 1;
  int years = 1;                     // game years to play
  bool checkEveryDay = true;         // checkWorld after every day and a save and load every month
  std::filesystem::path dataDir;     // the game's data folder (required)
  std::filesystem::path corpusDir;   // when set, the automatic slot of every corpusEvery-th month is copied here
  int corpusEvery = 12;
  // With corpusDir: also the automatic slot of the first Saturday on which a
  // boxer of the player's fights for the world title against another stable's.
  bool corpusTitleNight = false;
  // Played by the soak's own manager through the screens instead of the
  // debug auto-play: signings, bookings, offers taken.
  bool manage = false;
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
  int contractsEnded = 0;  // boxers who left the player's stable at the end of a contract
  int playerFights = 0;    // the bouts his boxers fought, by his own totals at the end
  bool managed = false;
  ManagerFigures manager;  // what the manager did, when managed
  double wallSeconds = 0;
  std::vector<std::string> faults;  // each with the game date it was found on
};

// One game from a seed, built as a new game leaves it (two rookies signed, the
// first card booked), then played through the real scenes on virtual time,
// by the debug auto-play or by the soak's manager, until the given number of
// game years has passed.
SoakReport runSoak(const SoakOptions& o);

}  // namespace gm
