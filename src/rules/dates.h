#pragma once
#include <string>

#include "model/boxer.h"
#include "model/event_date.h"
#include "model/real_date.h"
#include "model/world.h"

namespace gm {

// Days of month m (1..12) in the game's current year, as its leap flag says.
int daysInMonth(const World& w, int m);

// The date n days after the game date. The leap flag of the current year is
// used for the whole walk, also past a new year; the game date is not changed.
EventDate dateAfterDays(const World& w, int n);

// Whole years on the given date: the birthday counts from its own day on.
int ageOnDate(const Boxer& b, int year, int month, int day);
int ageOnDate(const Boxer& b, const World& w);

// "12.4.2015": day, month and year joined by points, no leading zeros.
std::string dottedDate(int day, int month, int year);

// "Saturday", the separator, then the event's date joined by points:
// a blank in running text and one-line labels, "\n" in two-line date fields.
inline constexpr const char* eventDateInline = " ";
inline constexpr const char* eventDateTwoLines = "\n";
std::string formatEventDate(const World& w, int e, const std::string& separator);

}  // namespace gm
