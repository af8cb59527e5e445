#include "rules/ranked_boxer.h"

#include <cstdio>
#include <cstdlib>

namespace gm {

namespace {
[[noreturn]] void stop(const char* what, long value, const char* why) {
  std::fprintf(stderr, "glovemont: %s %ld %s\n", what, value, why);
  std::abort();
}
}  // namespace

Boxer& boxerAtRanking(World& w, long ranking, const char* what) {
  if (ranking < 1 || ranking > totalBoxers) stop(what, ranking, "is not a ranking 1..100");
  const int licence = w.rankingSlot[ranking];
  if (!isBoxer(licence)) stop(what, ranking, "is a ranking whose place in the table holds no boxer");
  return w.boxer[licence];
}

Boxer& boxerByLicence(World& w, long licence, const char* what) {
  if (licence < 1 || licence > totalBoxers) stop(what, licence, "is not a licence number 1..100");
  return w.boxer[licence];
}

long checkedPageStart(long pageStart) {
  if (pageStart < 1 || pageStart > totalBoxers - 9) stop("pageStart", pageStart, "does not start a page of rankings 1..100");
  return pageStart;
}

}  // namespace gm
