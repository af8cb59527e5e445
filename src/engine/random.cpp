#include "engine/random.h"

#include <utility>

#include "engine/clock.h"

namespace gm {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_(uint64_t s) {
  for (auto& w : s_) w = splitmix(s);
}

// xoshiro256**
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Reject the lowest (2^64 mod span) values so every result is equally likely.
  const uint64_t threshold = (0 - span) % span;
  uint64_t v;
  do {
    v = next();
  } while (v < threshold);
  return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

void Random::reseed(const Clock& clock) {
  if (fixed_) {
    seed_(splitmix(sequence_));
  } else {
    seed_(static_cast<uint64_t>(clock.epochSeconds()) ^ (static_cast<uint64_t>(clock.monotonicMs()) << 20));
  }
}

}  // namespace gm
