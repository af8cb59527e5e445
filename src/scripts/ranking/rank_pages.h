#pragma once
#include <string>
#include <vector>

namespace gm {

// The ten pages of the world ranking, ten places each, opened by a row of
// buttons on the ranking screen and on the statistics card.
constexpr int rankPages = 10;
constexpr int rankPageLength = 10;

// The first ranking of page k (1..10): 1, 11, ..., 91.
inline int pageStartOf(int k) { return rankPageLength * (k - 1) + 1; }

// "Rank\n1-10" ... "Rank\n91-100".
inline std::vector<std::string> rankPageLabels() {
  std::vector<std::string> out;
  for (int k = 1; k <= rankPages; ++k)
    out.push_back("Rank\n" + std::to_string(pageStartOf(k)) + "-" + std::to_string(pageStartOf(k) + rankPageLength - 1));
  return out;
}

}  // namespace gm
