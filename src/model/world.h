#pragma once
#include <string>

#include "model/boxer.h"
#include "model/event_date.h"
#include "model/one_based.h"
#include "model/player.h"
#include "model/world_record.h"

namespace gm {

constexpr int totalEvents = 5;
// The game's calendar has no century rule: every fourth year is a leap year,
// the one whose leapYearCount is 1.
constexpr int leapCycle = 4;
constexpr int boutsPerEvent = 5;
constexpr int totalBoutSlots = totalEvents * boutsPerEvent;

// First and last bout slot of event slot e.
inline int firstBoutSlot(int e) { return (e - 1) * boutsPerEvent + 1; }
inline int lastBoutSlot(int e) { return e * boutsPerEvent; }

template <typename T, std::size_t N>
OneBased<T, N> filledWith(const T& v) {
  OneBased<T, N> a;
  for (auto& x : a) x = v;
  return a;
}

// The saved globals of one game. A default World is the state the new-game
// set-up leaves before the world is generated.
struct World {
  Player player;
  OneBased<int, totalBoxers> rankingSlot;  // licence number at each ranking
  OneBased<Boxer, totalBoxers> boxer;      // by licence number
  OneBased<WorldRecord, totalWorldRecords> worldRecord;

  // The event schedule: five Saturdays, five bout slots each.
  OneBased<EventDate, totalEvents> worldEvent;
  OneBased<int, totalEvents> matchesBooked;
  OneBased<int, totalEvents> cardRun;
  OneBased<int, totalBoutSlots> redFighter = filledWith<int, totalBoutSlots>(noBoxer);
  OneBased<int, totalBoutSlots> blueFighter = filledWith<int, totalBoutSlots>(noBoxer);

  // The game date.
  int year = 2015;
  int month = 4;
  int day = 12;
  std::string dayText = "Sunday";
  int leapYearCount = 4;
  int isLeapYear = 0;

  double commentarySpeed = 2;
  int boxersOnContract = 0;

  bool operator==(const World&) const = default;
};

}  // namespace gm
