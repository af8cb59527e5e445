#pragma once
#include <string>

#include "model/world.h"

namespace gm {

// The weekday after this one; a name that is no weekday is reported on stderr
// and taken as Sunday, so the calendar goes on from a Monday.
std::string nextDayText(const std::string& dayText);

// Moves the game date on by exactly one day: the weekday runs on by itself,
// and the leap cycle moves only when a new year begins.
void advanceCalendarDay(World& w);

}  // namespace gm
