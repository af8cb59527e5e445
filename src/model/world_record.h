#pragma once
#include <string>

namespace gm {

constexpr int totalWorldRecords = 9;
constexpr int oldestFighterRecord = 8;
constexpr int youngestFighterRecord = 9;

// One of the nine all-time records. Entries 1 to 7 count bouts in `record`;
// entries 8 and 9 hold an age in the three `record...` fields instead.
struct WorldRecord {
  std::string holder = "Vacant";
  int day = 0;
  int month = 0;
  int year = 0;  // 0 = never set
  int record = 0;
  int recordYears = 0;
  int recordMonths = 0;
  int recordDays = 0;

  bool operator==(const WorldRecord&) const = default;
};

// The youngest fighter's record starts above any real age, so that the first
// boxer tested takes it; it keeps year 0 until then.
constexpr int youngestStartYears = 99;
constexpr int youngestStartMonths = 99;
constexpr int youngestStartDays = 999;

inline bool isAgeRecord(int entry) { return entry == oldestFighterRecord || entry == youngestFighterRecord; }

}  // namespace gm
