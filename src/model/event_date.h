/*
 * Holds a plain calendar date, all zeros until it is set.
 */
#pragma once

namespace gm {

struct EventDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  bool operator==(const EventDate&) const = default;
};

}  // namespace gm
