#include "rules/check_world.h"

#include <array>

#include "model/real_date.h"
#include "model/save_table.h"
#include "rules/dates.h"
#include "rules/morale.h"
#include "engine/numbers.h"

namespace gm {

namespace {

class Faults {
 public:
  explicit Faults(std::vector<std::string>& out) : out_(out) {}
  // Collects one fault; a badly broken world is told by its first hundred.
  void add(std::string text) {
    // The limit counts the whole list, including range faults that were in it before this object
    // was made. Past it the checks still run, but their texts are dropped.
    if (out_.size() < 100) out_.push_back(std::move(text));
  }

 private:
  std::vector<std::string>& out_;
};

std::string boxerName(int l) { return "boxer[" + std::to_string(l) + "]"; }
// EventDate holds year, month, day in that order, while dottedDate takes the day first.
std::string dateText(const EventDate& d) { return dottedDate(d.Day, d.Month, d.Year); }

// Where each licence stands in the bout slots: its first slot, 0 for none.
struct Bookings {
  std::array<int, totalBoxers + 1> slot{};
  // How many corners each licence fills, over all events.
  std::array<int, totalBoxers + 1> corners{};
};

// Checks the cards event by event and returns where each boxer stands. A booked slot needs a boxer
// in both corners, and booked slots must follow one another from the event's first slot.
Bookings checkBoutSlots(const World& w, Faults& f) {
  Bookings at;
  for (int e = 1; e <= totalEvents; ++e) {
    int filled = 0;
    bool gap = false;
    for (int s = firstBoutSlot(e); s <= lastBoutSlot(e); ++s) {
      const int red = w.redFighter[s], blue = w.blueFighter[s];
      // True when exactly one corner holds a boxer. Such a slot is not counted as filled and,
      // further down, opens a gap like an empty one.
      if (isBoxer(red) != isBoxer(blue)) {
        f.add("bout slot " + std::to_string(s) + " has only one corner filled (" + std::to_string(red) + " v " +
              std::to_string(blue) + ")");
      }
      if (isBoxer(red) && red == blue) f.add("bout slot " + std::to_string(s) + " matches " + boxerName(red) + " with himself");
      if (isBoxer(red) && isBoxer(blue)) {
        // The gap flag stays set until the event ends. With slots filled, empty, filled, the third
        // is reported, though it still counts towards the filled total.
        if (gap) f.add("bout slot " + std::to_string(s) + " is booked after an empty slot of its event");
        ++filled;
      } else {
        gap = true;
      }
      for (int l : {red, blue}) {
        if (!isBoxer(l)) continue;
        // The old count is compared, so the text comes at the second corner only and a third adds
        // nothing. The first slot must already be stored by then, because the text names it.
        if (at.corners[l]++ == 1)
          f.add(boxerName(l) + " stands in bout slots " + std::to_string(at.slot[l]) + " and " + std::to_string(s));
        if (!at.slot[l]) at.slot[l] = s;
      }
    }
    if (filled != w.matchesBooked[e])
      f.add("matchesBooked[" + std::to_string(e) + "] is " + std::to_string(w.matchesBooked[e]) + " but " +
            std::to_string(filled) + " of its bout slots are filled");
  }
  return at;
}

// The game's own calendar: every fourth year is a leap year, counted by
// leapYearCount (1 is the leap year), with no century rule.
bool isGameLeapYear(const World& w, int year) {
  const int yearsOn = year - w.year;
  if (yearsOn == 0) return w.isLeapYear == 1;
  return ((w.leapYearCount - 1 + yearsOn) % leapCycle + leapCycle) % leapCycle == 0;
}

EventDate nextDay(const World& w, EventDate d) {
  if (++d.Day > daysInMonth(d.Month, isGameLeapYear(w, d.Year))) {
    d.Day = 1;
    if (++d.Month == 13) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d;
}

// Monday is 0 and Saturday 5, which the Saturday arithmetic in checkCalendar depends on; -1 means
// no weekday.
int weekdayIndex(const std::string& dayText) {
  static const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int i = 0; i < 7; ++i)
    if (dayText == names[i]) return i;
  return -1;
}

void checkCalendar(const World& w, Faults& f) {
  if (w.isLeapYear != (w.leapYearCount == 1 ? 1 : 0))
    f.add("isLeapYear is " + std::to_string(w.isLeapYear) + " in year " + std::to_string(w.leapYearCount) +
          " of the leap cycle");
  if (w.day < 1 || w.day > daysInMonth(w, w.month))
    f.add("the game date " + dottedDate(w.day, w.month, w.year) + " does not exist");

  bool undated = true;
  for (const EventDate& d : w.worldEvent) undated = undated && d == EventDate{};
  if (undated) {
    // Before the first card: no event is dated, so none may hold a bout.
    for (int e = 1; e <= totalEvents; ++e)
      if (w.matchesBooked[e] != 0) f.add("event " + std::to_string(e) + " holds bouts but has no date");
    return;
  }
  const int today = weekdayIndex(w.dayText);
  if (today < 0) return;  // the ranges say so
  const int toSaturday = (5 - today + 7) % 7;
  EventDate expected{w.year, w.month, w.day};
  for (int i = 0; i < toSaturday; ++i) expected = nextDay(w, expected);
  for (int e = 1; e <= totalEvents; ++e) {
    if (w.worldEvent[e] != expected)
      f.add("worldEvent[" + std::to_string(e) + "] is " + dateText(w.worldEvent[e]) + ", not the Saturday " +
            dateText(expected));
    for (int i = 0; i < 7; ++i) expected = nextDay(w, expected);
  }
}

// Play dates a bout, a booking or a record with the game date, or leaves the
// date all 0 (unset): never a day its month lacks, nor half a date. The field
// at fault is named, the year first, then the month, then the day.
void checkDate(const World& w, Faults& f, const std::string& where, const char* dayKey, const char* monthKey,
               const char* yearKey, int day, int month, int year) {
  if (day == 0 && month == 0 && year == 0) return;
  const std::string date = dottedDate(day, month, year);
  if (year == 0)
    f.add(where + yearKey + " is 0: " + date + " is neither a real date nor the unset 0.0.0");
  else if (!isRealDay(day, month, isGameLeapYear(w, year)))
    f.add(where + (month < 1 || month > 12 ? std::string(monthKey) + " is " + std::to_string(month)
                                           : std::string(dayKey) + " is " + std::to_string(day)) +
          ": " + date + " is not a real date");
}

void checkDates(const World& w, Faults& f) {
  for (int l = 1; l <= totalBoxers; ++l) {
    const Boxer& b = w.boxer[l];
    for (int k = 1; k <= historyLength; ++k) {
      const HistoryEntry& h = b.History[k];
      checkDate(w, f, boxerName(l) + ".History[" + std::to_string(k) + "].", "Day", "Month", "Year", h.Day, h.Month,
                h.Year);
    }
    checkDate(w, f, boxerName(l) + ".", "NextFightDay", "NextFightMonth", "NextFightYear", b.NextFightDay,
              b.NextFightMonth, b.NextFightYear);
  }
  for (int i = 1; i <= totalWorldRecords; ++i) {
    const WorldRecord& r = w.worldRecord[i];
    checkDate(w, f, "worldRecord[" + std::to_string(i) + "].", "day", "month", "year", r.day, r.month, r.year);
  }
  for (int e = 1; e <= totalEvents; ++e) {
    const EventDate& d = w.worldEvent[e];
    checkDate(w, f, "worldEvent[" + std::to_string(e) + "].", "Day", "Month", "Year", d.Day, d.Month, d.Year);
  }
  // The best ranking keeps a month and a year, both set by the same bout.
  const Player& p = w.player;
  if ((p.HighestRankMonth == 0) != (p.HighestRankYear == 0))
    f.add(p.HighestRankYear == 0
              ? "player.HighestRankYear is 0: month " + std::to_string(p.HighestRankMonth) +
                    " of year 0 is neither a real date nor unset"
              : "player.HighestRankMonth is 0: month 0 of " + std::to_string(p.HighestRankYear) +
                    " is not a real date");
}

// The youngest record's start value above any age is kept only whole, by the
// record nobody has taken yet; every age taken has months and days of an age.
void checkRecordAges(const World& w, Faults& f) {
  for (int i : {oldestFighterRecord, youngestFighterRecord}) {
    const WorldRecord& r = w.worldRecord[i];
    const bool start = i == youngestFighterRecord && r.year == 0 && r.recordYears == youngestStartYears &&
                       r.recordMonths == youngestStartMonths && r.recordDays == youngestStartDays;
    if (start) continue;
    const std::string where = "worldRecord[" + std::to_string(i) + "].";
    if (r.recordMonths > ageMonthsBound)
      f.add(where + "recordMonths is " + std::to_string(r.recordMonths) + ", more than an age's " +
            std::to_string(ageMonthsBound));
    else if (r.recordDays > ageDaysBound)
      f.add(where + "recordDays is " + std::to_string(r.recordDays) + ", more than an age's " +
            std::to_string(ageDaysBound));
  }
}

// Each bout of the manager's boxers adds one to TotalFights and one to a
// single result (none at all once the fights stand at their bound), so no
// result passes the fights. That they add up to the fights is asked of play
// only.
void checkManagerResults(const World& w, Faults& f) {
  const Player& p = w.player;
  const struct {
    const char* name;
    int value;
  } results[] = {{"TotalWins", p.TotalWins}, {"TotalLosses", p.TotalLosses}, {"TotalDraws", p.TotalDraws}};
  for (const auto& r : results)
    if (r.value > p.TotalFights)
      f.add(std::string("player.") + r.name + " is " + std::to_string(r.value) + ", more than his " +
            std::to_string(p.TotalFights) + " fights");
}

// For a world being loaded only doubled places count as faults. For play, the places, the boxers'
// PlayerStable and the stored number must also agree.
void checkStablePlaces(const World& w, Faults& f, bool play) {
  int filled = 0;
  for (int p = 1; p <= stableSize; ++p) {
    const int l = w.player.stableFighter[p];
    if (!isBoxer(l)) continue;
    ++filled;
    // Looking only at earlier places reports each pair once.
    for (int q = 1; q < p; ++q)
      if (w.player.stableFighter[q] == l)
        f.add("stable places " + std::to_string(q) + " and " + std::to_string(p) + " both hold " + boxerName(l));
    if (play && w.boxer[l].PlayerStable != 1)
      f.add("stable place " + std::to_string(p) + " holds " + boxerName(l) + " whose PlayerStable is " +
            std::to_string(w.boxer[l].PlayerStable));
  }
  if (!play) return;
  if (w.player.stableFighters != filled)
    f.add("stableFighters is " + std::to_string(w.player.stableFighters) + " but " + std::to_string(filled) +
          " stable places are filled");
  // The opposite direction: a boxer marked as the player's must be found in some place.
  for (int l = 1; l <= totalBoxers; ++l) {
    if (w.boxer[l].PlayerStable != 1) continue;
    bool placed = false;
    for (int p = 1; p <= stableSize; ++p) placed = placed || w.player.stableFighter[p] == l;
    if (!placed) f.add(boxerName(l) + " has PlayerStable 1 but stands in no stable place");
  }
}

// What only play writes into a birth date and an age: a birth day that its
// month has in a common year, and an age that follows the birth date on the
// game date (a birthday not yet counted may leave it a year behind). An age
// ahead of it is refused: the next birthday would take it two years ahead.
void checkBirthDates(const World& w, Faults& f) {
  for (int l = 1; l <= totalBoxers; ++l) {
    const Boxer& b = w.boxer[l];
    const std::string who = boxerName(l);
    if (b.BirthDay > daysInMonth(b.BirthMonth, false))
      f.add(who + ".BirthDay is " + std::to_string(b.BirthDay) + ", past the end of month " +
            std::to_string(b.BirthMonth));
    const int age = ageOnDate(b, w);
    if (b.Age < age - 1 || b.Age > age)
      f.add(who + ".Age is " + std::to_string(b.Age) + ", not the " + std::to_string(age) +
            " that his birth date gives on the game date, nor a year behind it");
  }
}

// A boxer in a bout slot is booked. The repair after a load only ever clears
// the flag, so one saved unbooked would stay free for a booking to take him a
// second time.
void checkBookedInSlots(const World& w, const Bookings& at, Faults& f) {
  for (int l = 1; l <= totalBoxers; ++l)
    if (at.slot[l] && w.boxer[l].MatchBooked != 1)
      f.add(boxerName(l) + " stands in bout slot " + std::to_string(at.slot[l]) + " but his MatchBooked is " +
            std::to_string(w.boxer[l].MatchBooked));
}

void checkNextFights(const World& w, const Bookings& at, Faults& f) {
  for (int l = 1; l <= totalBoxers; ++l) {
    const Boxer& b = w.boxer[l];
    const std::string who = boxerName(l);
    const int s = at.slot[l];
    if (!s && b.MatchBooked != 0)
      f.add(who + " has MatchBooked " + std::to_string(b.MatchBooked) + " but stands in no bout slot");
    if (!s) {
      if (b.NextFightOpponent != noBoxer || b.NextFightPurse != 0 || b.NextFightDay != 0 || b.NextFightMonth != 0 ||
          b.NextFightYear != 0)
        f.add(who + " has no bout but a next fight against " + std::to_string(b.NextFightOpponent) + " on " +
              dottedDate(b.NextFightDay, b.NextFightMonth, b.NextFightYear) + " for " +
              std::to_string(b.NextFightPurse) + "%");
      continue;
    }
    const int other = w.redFighter[s] == l ? w.blueFighter[s] : w.redFighter[s];
    if (!isBoxer(other)) continue;  // told with the slot
    if (b.NextFightOpponent != other)
      f.add(who + " fights " + boxerName(other) + " in bout slot " + std::to_string(s) + " but his NextFightOpponent is " +
            std::to_string(b.NextFightOpponent));
    const EventDate& d = w.worldEvent[(s - 1) / boutsPerEvent + 1];
    if (EventDate{b.NextFightYear, b.NextFightMonth, b.NextFightDay} != d)
      f.add(who + " fights on " + dateText(d) + " but his next fight is dated " +
            dottedDate(b.NextFightDay, b.NextFightMonth, b.NextFightYear));
    if (w.redFighter[s] == l && b.NextFightPurse + w.boxer[other].NextFightPurse != 100)
      f.add("the purses of bout slot " + std::to_string(s) + " are " + std::to_string(b.NextFightPurse) + "% and " +
            std::to_string(w.boxer[other].NextFightPurse) + "%, not 100% together");
  }
}

// Checks each boxer's age, training, morale, record and contract flags against one another, and
// counts the computer managers' contracts on the way.
void checkBoxers(const World& w, Faults& f) {
  int onContract = 0;
  for (int l = 1; l <= totalBoxers; ++l) {
    const Boxer& b = w.boxer[l];
    const std::string who = boxerName(l);
    const int age = ageOnDate(b, w);
    if (b.Age != age) f.add(who + " is " + std::to_string(b.Age) + " but his birth date makes him " + std::to_string(age));
    // The sum counts elements, each training field being a 0 or 1 switch.
    const int elements = b.TrainCardio + b.TrainSkip + b.TrainSpar + b.TrainSpeedBag + b.TrainHeavyBag + b.TrainWeights;
    if (elements > 3) f.add(who + " trains " + std::to_string(elements) + " elements at once");
    if (b.EmotionOverall != overallMorale(b))
      f.add(who + " has EmotionOverall " + std::to_string(b.EmotionOverall) + " but his morale makes it " +
            std::to_string(overallMorale(b)));
    if (b.KOs > b.Wins || b.WinStreak > b.Wins) f.add(who + " has more KOs or a longer win streak than wins");
    if (b.KOLosses > b.Losses || b.LossStreak > b.Losses)
      f.add(who + " has more KO losses or a longer losing streak than losses");
    if (b.WinStreak > 0 && b.LossStreak > 0) f.add(who + " is on a win streak and a losing streak at once");
    if (b.ContractExpired == 0 && b.PromiseFights == noBoxer) f.add(who + " has a running contract of no length");
    // A running contract may be marked as expiring only while its last bout is still to come.
    if (b.ContractExpired == 0 && b.ContractExpiring == 1 && b.MatchBooked != 1)
      f.add(who + " has his final contracted fight booked but no bout");
    // settleContract closes a contract with both flags set and clears the second, so the pair must
    // not outlast the day.
    if (b.ContractExpired == 1 && b.ContractExpiring == 1) f.add(who + " has an ended contract that was never closed");
    // Anyone under contract whose PlayerStable is not 1 counts, including a former stable boxer
    // signed elsewhere. signFreeAgent and settleContract move the stored number by the same test.
    if (b.ContractExpired != 1 && b.PlayerStable != 1) ++onContract;
  }
  if (w.boxersOnContract != onContract)
    f.add("boxersOnContract is " + std::to_string(w.boxersOnContract) + " but " + std::to_string(onContract) +
          " computer-managed boxers are under contract");
}

void checkManager(const World& w, Faults& f) {
  const Player& p = w.player;
  if (p.TotalWins + p.TotalLosses + p.TotalDraws != p.TotalFights)
    f.add("the manager's wins, losses and draws do not add up to his " + std::to_string(p.TotalFights) + " fights");
  if (p.TotalKOs > p.TotalWins) f.add("the manager has more KO wins than wins");
  // Before the first fight there is no total to take a percentage of, so the percentages are left
  // unchecked.
  if (p.TotalFights && (p.TotalWinPercent != percentOf(p.TotalWins, p.TotalFights) ||
                        p.TotalLossPercent != percentOf(p.TotalLosses, p.TotalFights) ||
                        p.TotalDrawPercent != percentOf(p.TotalDraws, p.TotalFights)))
    f.add("the manager's percentages do not follow his totals");
  if (p.WorldTitleDefences + p.WorldTitleChallenges != p.WorldTitleFights)
    f.add("the manager's title defences and challenges do not add up to his title fights");
  if (p.WorldDefencesSuccess > p.WorldTitleDefences || p.WorldChallengeSuccess > p.WorldTitleChallenges)
    f.add("the manager has more title successes than title fights");
}

}  // namespace

std::vector<std::string> checkWorld(const World& w, WorldRules rules) {
  std::vector<std::string> out = fieldRangeFaults(w);
  Faults f(out);
  const bool play = rules == WorldRules::play;

  for (int r = 1; r <= totalBoxers; ++r) {
    const int l = w.rankingSlot[r];
    if (!isBoxer(l)) continue;  // the ranges say so
    if (w.boxer[l].Ranking != r)
      f.add("rankingSlot[" + std::to_string(r) + "] holds " + boxerName(l) + " whose Ranking is " +
            std::to_string(w.boxer[l].Ranking));
  }
  for (int l = 1; l <= totalBoxers; ++l) {
    const int r = w.boxer[l].Ranking;
    if (w.boxer[l].LicenseNo != l) f.add(boxerName(l) + " has LicenseNo " + std::to_string(w.boxer[l].LicenseNo));
    if (r >= 1 && r <= totalBoxers && w.rankingSlot[r] != l)
      f.add(boxerName(l) + " has Ranking " + std::to_string(r) + " but rankingSlot[" + std::to_string(r) + "] holds " +
            std::to_string(w.rankingSlot[r]));
  }

  checkDates(w, f);
  checkRecordAges(w, f);
  checkManagerResults(w, f);
  const Bookings at = checkBoutSlots(w, f);
  checkBookedInSlots(w, at, f);
  checkCalendar(w, f);
  checkStablePlaces(w, f, play);
  checkBirthDates(w, f);
  if (!play) return out;
  checkNextFights(w, at, f);
  // Full cards stand in card order, so the champion's bout is a main event;
  // and the computer books only the first two events, the player the rest.
  const int champ = w.rankingSlot[1];
  if (isBoxer(champ) && at.slot[champ]) {
    const int s = at.slot[champ], e = (s - 1) / boutsPerEvent + 1;
    if (w.matchesBooked[e] == boutsPerEvent && s != lastBoutSlot(e))
      f.add("the champion's bout stands in bout slot " + std::to_string(s) + ", not the main event of its full card");
  }
  for (int s = firstBoutSlot(3); s <= totalBoutSlots; ++s) {
    const int red = w.redFighter[s], blue = w.blueFighter[s];
    if (isBoxer(red) && isBoxer(blue) && w.boxer[red].PlayerStable != 1 && w.boxer[blue].PlayerStable != 1)
      f.add("bout slot " + std::to_string(s) + " holds a bout without the player's boxer");
  }
  checkBoxers(w, f);
  checkManager(w, f);
  return out;
}

}  // namespace gm
