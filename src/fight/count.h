#pragma once

namespace gm {

struct Boxer;

// One second of the referee's count: the downed boxer's knock-out condition
// gains on his energy before this second's own energy gain; both stop at 100.
void countRecovery(Boxer& b);

// A downed boxer is back on his feet from this knock-out condition on.
constexpr double kBackOnHisFeet = 33;

// The band of the cut warning for a cut condition: 3 from 10 to under 20,
// 2 from 20 to under 40, 1 from 40 to under 60, else 0 (no warning).
inline int cutWarningBand(double cut) {
  if (cut >= 10 && cut < 20) return 3;
  if (cut >= 20 && cut < 40) return 2;
  if (cut >= 40 && cut < 60) return 1;
  return 0;
}

}  // namespace gm
