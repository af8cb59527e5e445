#pragma once
#include <array>
#include <cstdio>
#include <cstdlib>

namespace gm {

[[noreturn]] inline void indexFault(const char* what, long index, long size) {
  std::fprintf(stderr, "glovemont: %s index %ld outside 1..%ld\n", what, index, size);
  std::abort();
}

// An array counted from 1, as the game's tables are. Any index outside 1..N
// stops with a clear message instead of reading past the table.
template <typename T, std::size_t N>
class OneBased {
 public:
  T& operator[](long i) {
    if (i < 1 || i > static_cast<long>(N)) indexFault("table", i, static_cast<long>(N));
    return a_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](long i) const {
    if (i < 1 || i > static_cast<long>(N)) indexFault("table", i, static_cast<long>(N));
    return a_[static_cast<std::size_t>(i - 1)];
  }
  static constexpr long size() { return static_cast<long>(N); }
  auto begin() { return a_.begin(); }
  auto end() { return a_.end(); }
  auto begin() const { return a_.begin(); }
  auto end() const { return a_.end(); }
  bool operator==(const OneBased&) const = default;

 private:
  std::array<T, N> a_{};
};

}  // namespace gm
