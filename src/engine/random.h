#pragma once
#include <cstdint>

namespace gm {

class Clock;

// One seedable generator for the whole game. The mapping of bits to a range is
// our own, so a seed gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_(seed); }

  void seed(uint64_t s) { seed_(s); }

  // Uniform whole number in [lo, hi], both ends included. lo > hi is swapped.
  // Inline, like next(): the fight draws millions of them a night.
  int range(int lo, int hi) {
    if (lo > hi) {
      const int t = lo;
      lo = hi;
      hi = t;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Reject the lowest (2^64 mod span) values so every result is equally likely.
    const uint64_t threshold = (0 - span) % span;
    uint64_t v;
    do {
      v = next();
    } while (v < threshold);
    return static_cast<int>(lo + static_cast<int64_t>(v % span));
  }

  // Raw 64 bits (xoshiro256**).
  uint64_t next() {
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

  // In play the generator is reseeded from the clock; tests and the driver fix
  // a seed instead, and then each reseed takes the next number of a sequence
  // started from that seed, so a run is reproducible and no two reseeds match.
  // The numbers drawn before the first reseed (a loaded game's days) follow
  // from the seed too: the generator starts as Random(start) would, which
  // takes nothing from the sequence, so whatever reseeds first draws as before.
  void useFixedSeeds(uint64_t start) {
    fixed_ = true;
    sequence_ = start;
    seed_(start);
  }
  bool fixedSeeds() const { return fixed_; }
  void reseed(const Clock& clock);

 private:
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void seed_(uint64_t s);
  uint64_t s_[4]{};
  bool fixed_ = false;
  uint64_t sequence_ = 0;
};

}  // namespace gm
