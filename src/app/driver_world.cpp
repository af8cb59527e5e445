#include "app/driver_world.h"

#include <chrono>
#include <fstream>

#include "app/session.h"
#include "app/bout_lines.h"
#include "model/save_table.h"

namespace gm {

bool dumpWorld(Session& s, const std::string& file, std::string& why) {
  // No save moment, so two dumps of the same world are the same file.
  const auto table = saveTable(s.game.world);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    why = "cannot write " + file;
    return false;
  }
  out << table.dump(1) << "\n";
  out.close();  // the last of it goes out here, and may fail (a full disk, a file size limit)
  if (!out) {
    why = "writing " + file + " failed";
    return false;
  }
  return true;
}

bool simulateBouts(Session& s, long n, const std::string& file, std::string& why) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    why = "cannot write " + file;
    return false;
  }
  // The virtual clock stands still inside one command, so without --seed every
  // bout would be reseeded with the same number. The sequence of reseeds is
  // started once from the clock instead, and every bout takes its next number.
  if (!s.game.random.fixedSeeds()) {
    const auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
    s.game.random.useFixedSeeds(static_cast<uint64_t>(s.game.clock.epochSeconds()) * 1000003u ^
                                static_cast<uint64_t>(ns));
  }
  writeBoutLines(static_cast<int>(n), s.game.random, s.game.clock, out);
  out.close();
  if (!out) {
    why = "writing " + file + " failed";
    return false;
  }
  return true;
}

}  // namespace gm
