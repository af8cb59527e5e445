#pragma once
#include <cstdint>

#include "engine/random.h"

namespace gm {

// The fight draws tens of millions of numbers a night of simulation. These give
// exactly the number Random::range(lo, hi) would give, from the same bits, but
// inline, so that constant bounds need no division at run time.
inline int drawSpan(Random& rng, uint64_t span) {
  const uint64_t threshold = (0 - span) % span;
  uint64_t v;
  do {
    v = rng.next();
  } while (v < threshold);
  return static_cast<int>(v % span);
}

// Closed range lo..hi, lo <= hi. A range of one value is certain and takes no draw.
inline int draw(Random& rng, int lo, int hi) {
  if (lo == hi) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  switch (span) {  // the spans the fight uses, with constant divisors
    case 2: return lo + drawSpan(rng, 2);
    case 3: return lo + drawSpan(rng, 3);
    case 4: return lo + drawSpan(rng, 4);
    case 5: return lo + drawSpan(rng, 5);
    case 6: return lo + drawSpan(rng, 6);
    case 10: return lo + drawSpan(rng, 10);
    default: return lo + drawSpan(rng, span);
  }
}

// A roll on a: a - 3 to a. Four values divide 2^64, so no draw is ever rejected.
inline int roll(Random& rng, int a) { return a - 3 + static_cast<int>(rng.next() & 3); }

// Does a roll on a beat a roll on b? Ties fail.
inline bool beats(Random& rng, int a, int b) {
  const int ra = roll(rng, a);
  return ra > roll(rng, b);
}

}  // namespace gm
