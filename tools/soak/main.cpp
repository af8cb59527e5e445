// glovemont-soak: plays whole games on virtual time, by the debug auto-play or
// by the soak's own manager, and checks the world after every day. Prints one
// line of figures per seed and every fault found; the exit status is 1 when
// there was any.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include "app/soak.h"
#include "engine/process.h"

namespace fs = std::filesystem;

// Builds a list of runs from the two seed lists and plays them one after another through runSoak,
// each in a temporary data folder of its own that is deleted afterwards. The faults of all runs
// are added up for the closing line and the exit status. Bad arguments, or a folder that cannot be
// made, end the program with 2 instead.
static int usage() {
  std::cerr << "usage: glovemont-soak [--years N] [--seeds A,B,...] [--managed-seeds A,B,...] [--corpus DIR] "
               "[--corpus-every MONTHS] [--corpus-title-night]\n";
  return 2;
}

int main(int argc, char** argv) {
  gm::ignoreFileSizeSignal();  // a monthly save past a file size limit is a fault, not the end of the run
  int years = 10;
  // These five stay in force unless --seeds replaces them, so --managed-seeds alone adds its runs
  // to them.
  std::vector<uint64_t> seeds = {1, 2, 3, 4, 5}, managedSeeds;
  auto seedList = [](const char* text) {
    std::vector<uint64_t> out;
    std::stringstream list(text);
    for (std::string n; std::getline(list, n, ',');) out.push_back(std::strtoull(n.c_str(), nullptr, 10));
    return out;
  };
  fs::path corpus;
  int corpusEvery = 12;
  bool corpusTitleNight = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--years" && i + 1 < argc) {
      years = std::atoi(argv[++i]);
    } else if (a == "--seeds" && i + 1 < argc) {
      seeds = seedList(argv[++i]);
    } else if (a == "--managed-seeds" && i + 1 < argc) {
      managedSeeds = seedList(argv[++i]);
    } else if (a == "--corpus" && i + 1 < argc) {
      corpus = argv[++i];
    } else if (a == "--corpus-every" && i + 1 < argc) {
      // atoi gives 0 for text that is not a number; the max lifts that and negative values to 1.
      corpusEvery = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--corpus-title-night") {
      corpusTitleNight = true;
    } else {
      return usage();
    }
  }
  if (years < 0 || (seeds.empty() && managedSeeds.empty())) return usage();
  // The bool is the manage flag. A seed named in both lists is played twice, first without the
  // manager and later with it.
  std::vector<std::pair<uint64_t, bool>> runs;
  for (uint64_t seed : seeds) runs.emplace_back(seed, false);
  for (uint64_t seed : managedSeeds) runs.emplace_back(seed, true);
  SDL_Init(0);
  int faults = 0;
  for (auto [seed, manage] : runs) {
    // Declared inside the loop because mkdtemp overwrites the Xs, and each run needs a fresh
    // template.
    char tmpl[] = "/tmp/glovemont-soak-XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    gm::SoakOptions o;
    o.seed = seed;
    o.years = years;
    o.dataDir = tmpl;
    o.corpusDir = corpus;
    o.corpusEvery = corpusEvery;
    o.corpusTitleNight = corpusTitleNight;
    o.manage = manage;
    const gm::SoakReport r = gm::runSoak(o);
    std::cout << "seed " << r.seed << (r.managed ? " managed" : "") << ": " << r.years << " years, " << r.days
              << " days, " << r.nights << " nights fought, " << r.cancelled << " cancelled, " << r.retirements
              << " retirements, " << r.champions << " title changes, " << r.offers << " offers";
    if (r.managed) {
      const gm::ManagerFigures& m = r.manager;
      std::cout << ", " << m.bookings << " player's bookings, " << m.offersAccepted << " offers accepted, "
                << r.playerFights << " player's bouts fought, "
                << r.contractsEnded << " contracts ended, " << m.signings << " signings (" << m.resignings
                << " re-signed)";
    }
    std::cout << ", " << r.wallSeconds << " s\n";
    for (const std::string& f : r.faults) std::cout << "  fault: " << f << "\n";
    // Flushed for each seed, so the figures of finished runs are already out if a later one
    // crashes.
    std::cout.flush();
    faults += static_cast<int>(r.faults.size());
    std::error_code ec;
    fs::remove_all(tmpl, ec);
  }
  SDL_Quit();
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  // Linux gives ru_maxrss in kilobytes, so 204800 prints as 200 MB. It is the peak of the whole
  // process, not of one seed.
  std::cout << "peak memory " << use.ru_maxrss / 1024 << " MB, " << faults << " faults\n";
  // Not the count itself: an exit status keeps only its low eight bits, so 256 faults would read
  // as 0.
  return faults ? 1 : 0;
}
