#pragma once
#include <string>

namespace gm {

// To the nearest whole number, halves upwards. A tiny tolerance keeps a
// quotient that means an exact half (7 / 56 * 100 = 12.5) from landing below it.
long roundHalfUp(double v);

// A number as the game shows it: whole numbers without a fraction, others with
// the fewest digits that give the value back ("0.5", "2", never "2.000000").
std::string formatNumber(double v);

// Whole number with a leading zero below 10 ("05").
std::string twoDigits(long v);

}  // namespace gm
