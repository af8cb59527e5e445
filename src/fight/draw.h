#pragma once
#include <array>
#include <cstdint>

#include "engine/random.h"

namespace gm {

// The fight draws tens of millions of numbers a night of simulation. These give
// exactly the number Random::range(lo, hi) would give, from the same bits, but
// inline, so that constant bounds need no division at run time.
inline int drawSpan(Random& rng, uint64_t span) {
  // 2^64 mod span; the few spans of the fight's dice come from a table.
  static constexpr auto kThresholds = [] {
    std::array<uint64_t, 33> t{};
    for (uint64_t n = 1; n < t.size(); ++n) t[n] = (0 - n) % n;
    return t;
  }();
  const uint64_t threshold = span < kThresholds.size() ? kThresholds[span] : (0 - span) % span;
  uint64_t v;
  do {
    v = rng.next();
  } while (v < threshold);
  return static_cast<int>(v % span);
}

// Closed range lo..hi, lo <= hi. A range of one value is certain and takes no draw.
inline int draw(Random& rng, int lo, int hi) {
  if (lo == hi) return lo;
  return lo + drawSpan(rng, static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1);
}

// A roll on a: a - 3 to a. Four values divide 2^64, so no draw is ever rejected.
inline int roll(Random& rng, int a) { return a - 3 + static_cast<int>(rng.next() & 3); }

// Does a roll on a beat a roll on b? Ties fail.
inline bool beats(Random& rng, int a, int b) {
  const int ra = roll(rng, a);
  return ra > roll(rng, b);
}

}  // namespace gm
