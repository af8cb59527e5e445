/*
 * Expands a 64-bit seed into the generator's four state words, and chooses where a reseed takes
 * its seed from.
 */
#include "engine/random.h"

#include "engine/clock.h"

namespace gm {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::seed_(uint64_t s) {
  for (auto& w : s_) w = splitmix(s);
}

void Random::reseed(const Clock& clock) {
  if (fixed_) {
    // splitmix also advances sequence_, so the next reseed starts from another seed.
    seed_(splitmix(sequence_));
  } else {
    seed_(static_cast<uint64_t>(clock.epochSeconds()) ^ (static_cast<uint64_t>(clock.monotonicMs()) << 20));
  }
}

}  // namespace gm
