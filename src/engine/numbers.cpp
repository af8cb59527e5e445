/*
 * Turns numbers into display text through fixed stack buffers.
 */
#include "engine/numbers.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gm {

std::string formatNumber(double v) {
  if (std::isnan(v)) return "0";
  // The 1e15 bound keeps llround in range; infinity fails the first test (inf - inf is NaN) and
  // goes to %g.
  if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    return buf;
  }
  char buf[64];
  // 0.1 stops at one digit; 17 digits give any double back.
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

std::string twoDigits(long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld", v);
  return buf;
}

}  // namespace gm
