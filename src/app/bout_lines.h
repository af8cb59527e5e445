#pragma once
#include <iosfwd>

namespace gm {

class Clock;
class Random;

// The driver's `bouts N FILE`: N unseen bouts, each between two boxers newly
// made as rookies of a new game (conditions 100, empty history, 12.4.2015),
// the generator reseeded before each bout as the fight scene does. One JSON
// line per bout: both boxers' fourteen attributes and final condition, and
// the bout result.
void writeBoutLines(int n, Random& rng, const Clock& clock, std::ostream& out);

}  // namespace gm
