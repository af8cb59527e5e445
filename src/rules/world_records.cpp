/*
 * Holds the two boxers of a finished bout against the all-time records kept in the world. Counted
 * records go through testCounted, which may add news and move morale; the oldest and youngest
 * records compare exact ages and change hands silently. The boxers' totals must already include
 * the bout, because values are read straight from them.
 */
#include "rules/world_records.h"

#include <string>
#include <tuple>

#include "rules/dates.h"
#include "rules/morale.h"

namespace gm {

namespace {

// The values index worldRecord. Among the first six, odd entries suit a winner and even ones a
// loser, and updateWorldRecords relies on that alternation.
enum Entry {
  mostWins = 1,
  mostLosses,
  mostUnbeaten,
  mostWinless,
  longestWinStreak,
  longestLossStreak,
  mostFights,
};

// The boxer is held by reference, so a morale change reaches the world's own record.
struct Contender {
  Boxer& b;
  std::string name;
};

// The value a boxer holds against a counted record; below 0 when he does not qualify.
int valueFor(int entry, const Boxer& b) {
  // Five wins and two draws without a loss give 7 for mostUnbeaten; a single loss gives -1, which
  // cannot beat a record of 0 or more.
  switch (entry) {
    case mostWins: return b.Wins;
    case mostLosses: return b.Losses;
    case mostUnbeaten: return b.Losses == 0 ? b.Wins + b.Draws : -1;
    case mostWinless: return b.Wins == 0 ? b.Losses + b.Draws : -1;
    case longestWinStreak: return b.WinStreak;
    case longestLossStreak: return b.LossStreak;
    case mostFights: return b.Wins + b.Losses + b.Draws;
  }
  return -1;
}

std::string announcement(int entry, int value, const std::string& holder, const std::string& since) {
  const std::string n = std::to_string(value);
  const std::string tail = ", which has stood since " + since + "!";
  switch (entry) {
    case mostWins: return "With a total of " + n + " wins, " + holder + " has broken the record for most wins by a boxer" + tail;
    case mostLosses:
      return "With a total of " + n + " defeats, " + holder + " has broken the record for most losses by a boxer" + tail;
    case mostUnbeaten:
      return "By taking part in " + n + " fights without suffering a single defeat, " + holder +
             " has broken the record for longest undefeated streak" + tail;
    case mostWinless:
      return "By taking part in " + n + " fights without achieving a single win, " + holder +
             " has broken the record for longest win-less streak" + tail;
    case longestWinStreak:
      return "By winning " + n + " fights in a row, " + holder + " has broken the record for longest win streak" + tail;
    case longestLossStreak:
      return "By losing " + n + " fights in a row, " + holder + " has broken the record for longest losing streak" + tail;
  }
  return {};
}

// Records of wins lift the holder's record morale, records of defeats lower it.
int moraleStep(int entry) {
  return entry == mostWins || entry == mostUnbeaten || entry == longestWinStreak ? 1 : -1;
}

void setDate(WorldRecord& r, const World& w) {
  r.day = w.day;
  r.month = w.month;
  r.year = w.year;
}

void testCounted(World& w, int entry, Contender& c, News& news) {
  WorldRecord& r = w.worldRecord[entry];
  const int value = valueFor(entry, c.b);
  // An equal value leaves the record with its present holder.
  if (value <= r.record) return;
  r.holder = c.name;
  r.record = value;
  if (entry != mostFights) {
    // The old date is quoted here, so setDate must wait until the end. A year of 0 gives no date
    // to quote: the record is then taken without news, though morale still moves.
    if (r.year != 0) news.push_back(announcement(entry, value, c.name, dottedDate(r.day, r.month, r.year)));
    c.b.EmotionRecord += moraleStep(entry);
    clampMorale(c.b, &Boxer::EmotionRecord);
  }
  setDate(r, w);
}

// Tuples compare years first, then months, then days. They hold references, so they are valid only
// while the compared age or record exists.
auto asTuple(const FighterAge& a) { return std::tie(a.fighterYears, a.fighterMonths, a.fighterDays); }
auto recordTuple(const WorldRecord& r) { return std::tie(r.recordYears, r.recordMonths, r.recordDays); }

void takeAgeRecord(World& w, int entry, const Contender& c, const FighterAge& age) {
  WorldRecord& r = w.worldRecord[entry];
  r.holder = c.name;
  setDate(r, w);
  r.recordYears = age.fighterYears;
  r.recordMonths = age.fighterMonths;
  r.recordDays = age.fighterDays;
}

void testAges(World& w, const Contender& c) {
  const FighterAge age = ageYearsMonthsDays(w, c.b);
  if (asTuple(age) > recordTuple(w.worldRecord[oldestFighterRecord])) takeAgeRecord(w, oldestFighterRecord, c, age);
  if (asTuple(age) < recordTuple(w.worldRecord[youngestFighterRecord])) takeAgeRecord(w, youngestFighterRecord, c, age);
}

}  // namespace

// Counts from the latest monthly return of the birth day. On 25 March, a boxer born on 20 May has
// 10 months and 5 days beyond his full years. On 5 March after a 28-day February, the days are 28
// - 20 + 5 = 13 and the months 9.
FighterAge ageYearsMonthsDays(const World& w, const Boxer& b) {
  FighterAge a;
  const int preMonth = w.month == 1 ? 12 : w.month - 1;
  const int preMonthDays = daysInMonth(w, preMonth);
  if (w.day >= b.BirthDay) {
    a.fighterDays = w.day - b.BirthDay;
    a.fighterMonths = w.month >= b.BirthMonth ? w.month - b.BirthMonth : 12 - (b.BirthMonth - w.month);
  } else {
    a.fighterDays = preMonthDays - b.BirthDay + w.day;
    // A birth day the month before does not have (born on the 30th, counted
    // on 1 March after a 28-day February) would make the count 0 or below:
    // it counts from that month's last day instead.
    if (a.fighterDays <= 0) a.fighterDays = w.day;
    // The birth month itself belongs to the second case: with the birthday still ahead this month,
    // 12 - 0 - 1 gives 11 months.
    a.fighterMonths = w.month > b.BirthMonth ? w.month - b.BirthMonth - 1 : 12 - (b.BirthMonth - w.month) - 1;
  }
  a.fighterYears = ageOnDate(b, w);
  return a;
}

void updateWorldRecords(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot, News& news) {
  Contender red{w.boxer[w.redFighter[slot]], snapshot.redName()};
  Contender blue{w.boxer[w.blueFighter[slot]], snapshot.blueName()};

  // Winner 1 is red and 2 is blue; any other value is handled as a bout without a winner.
  if (result.matchWinner == 1 || result.matchWinner == 2) {
    Contender& winner = result.matchWinner == 1 ? red : blue;
    Contender& loser = result.matchWinner == 1 ? blue : red;
    for (int entry = mostWins; entry <= longestLossStreak; ++entry)
      testCounted(w, entry, entry % 2 == 1 ? winner : loser, news);
  } else {
    // A draw adds to neither wins, losses nor their streaks, so just these two can grow. Red is
    // tested first and keeps the record if blue has the same value.
    for (int entry : {mostUnbeaten, mostWinless}) {
      testCounted(w, entry, red, news);
      testCounted(w, entry, blue, news);
    }
  }
  testCounted(w, mostFights, red, news);
  testCounted(w, mostFights, blue, news);
  testAges(w, red);
  testAges(w, blue);
}

}  // namespace gm
