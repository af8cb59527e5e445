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
  int range(int lo, int hi);

  // Raw 64 bits.
  uint64_t next();

  // In play the generator is reseeded from the clock; tests and the driver fix
  // a seed instead, and then each reseed takes the next number of a sequence
  // started from that seed, so a run is reproducible and no two reseeds match.
  void useFixedSeeds(uint64_t start) { fixed_ = true; sequence_ = start; }
  bool fixedSeeds() const { return fixed_; }
  void reseed(const Clock& clock);

 private:
  void seed_(uint64_t s);
  uint64_t s_[4]{};
  bool fixed_ = false;
  uint64_t sequence_ = 0;
};

}  // namespace gm
