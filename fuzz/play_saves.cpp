// A save that the load accepts is also played on. Real saves are edited by
// the scripts of edits.h; every one the load takes is loaded as the title
// screen loads it and played day by day as auto-play plays it, every offer
// declined and every bout fought unseen, to the next fight night and on to the
// Sunday after it. The hub writes the automatic slot every Saturday and Sunday
// before the day is played, and each of those saves must load again as the
// world it was written from: a count that play pushes past the bound the load
// keeps would lose the player his week.
#include "edits.h"
#include "rules/booking.h"
#include "rules/day.h"
#include "support/unseen_fight.h"

namespace {

using namespace gm;

std::vector<fuzz::Save> saves;

// A card that never fills calls off every Saturday; five weeks of that end
// the run, so one input never plays for long.
constexpr int mostDaysBeforeTheNight = 5 * 7;

// The automatic slot as the hub writes it, read back as the store reads it.
void weekendSave(const World& w, const LocalTime& at) {
  std::string why;
  const std::optional<World> back = worldFromSave(nlohmann::json::parse(saveTable(w, at).dump()), &why);
  const std::string day = w.dayText + " " + std::to_string(w.day) + "." + std::to_string(w.month) + "." +
                          std::to_string(w.year);
  const std::string played = "an accepted save played on to " + day + " saves a table that ";
  if (!back) fuzz::broken(played + "is refused: " + why);
  if (!(*back == w)) fuzz::broken(played + "loads as another world");
}

void playOn(const nlohmann::json& table) {
  std::optional<World> loaded = worldFromSave(table);
  if (!loaded) return;
  World& w = *loaded;
  repairMatchBookings(w);
  const LocalTime at = fuzz::momentOf(table);
  // Fixed seeds make each run the same for the same input.
  Random rng;
  rng.useFixedSeeds(1);
  const ManualClock clock;
  const BoutFight fight = testing::unseenFight(rng, clock, w);
  bool night = false;
  for (int day = 0; day < mostDaysBeforeTheNight + 7; ++day) {
    if (w.dayText == "Saturday" || w.dayText == "Sunday") weekendSave(w, at);
    if (night ? w.dayText == "Sunday" : day == mostDaysBeforeTheNight) return;
    News news;
    night = playDay(w, rng, news, DayPlay{fight, {}}) == DayOpening::FightNight || night;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::readSaves(GLOVEMONT_FUZZ_SAVES, saves);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::withEdits(saves, data, size, playOn);
  return 0;
}
