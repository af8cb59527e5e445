#pragma once
#include <string>

namespace gm {

// To the nearest whole number, halves upwards. A tiny tolerance keeps a
// quotient that means an exact half (7 / 56 * 100 = 12.5) from landing below it.
// Inline, with the floor done by hand (exact for every value a long holds):
// the fight rounds several times an exchange.
inline long roundHalfUp(double v) {
  const double a = v < 0 ? -v : v;
  const double y = v + 0.5 + 1e-9 * (a > 1.0 ? a : 1.0);
  const long i = static_cast<long>(y);  // towards zero
  return static_cast<double>(i) > y ? i - 1 : i;
}

// part of whole in whole percent, halves upwards; 0 of nothing. A part above
// its whole (a loaded world may hold one) counts as all of it: never past 100.
inline int percentOf(int part, int whole) {
  if (part > whole) part = whole;
  return whole ? static_cast<int>(roundHalfUp(static_cast<double>(part) / whole * 100)) : 0;
}

// A number as the game shows it: whole numbers without a fraction, others with
// the fewest digits that give the value back ("0.5", "2", never "2.000000").
std::string formatNumber(double v);

// Whole number with a leading zero below 10 ("05").
std::string twoDigits(long v);

}  // namespace gm
