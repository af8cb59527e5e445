#pragma once
#include "model/bout.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// An age on the game date in whole years, months and days.
struct FighterAge {
  int fighterYears = 0;
  int fighterMonths = 0;
  int fighterDays = 0;
  bool operator==(const FighterAge&) const = default;
};

FighterAge ageYearsMonthsDays(const World& w, const Boxer& b);

// Tests the nine all-time records against the two boxers of bout slot `slot`,
// whose records already count the bout. A strictly better value takes a
// record; breaking one of the first six is news and moves the new holder's
// record morale. The holders are named as the snapshot names them.
void updateWorldRecords(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot, News& news);

}  // namespace gm
