/*
 * Turns a ranking or licence number into a boxer, checking the number before it is used as an
 * index. The StatsIndex overloads test which kind of number they hold and then hand it to the
 * plain overloads, so the range checks stand in one place. A failed check prints the value's name
 * to stderr and aborts, so a caller gets a valid reference or nothing.
 */
#include "rules/ranked_boxer.h"

#include <cstdio>
#include <cstdlib>

namespace gm {

namespace {
[[noreturn]] void stop(const char* what, long value, const char* why) {
  std::fprintf(stderr, "glovemont: %s %ld %s\n", what, value, why);
  std::abort();
}
[[noreturn]] void stopKind(const char* what, const char* why) {
  std::fprintf(stderr, "glovemont: %s %s\n", what, why);
  std::abort();
}
}  // namespace

const Boxer& boxerAtRanking(const World& w, long ranking, const char* what) {
  if (ranking < 1 || ranking > totalBoxers) stop(what, ranking, "is not a ranking 1..100");
  // rankingSlot is indexed by ranking and gives a licence, which in turn indexes w.boxer.
  const int licence = w.rankingSlot[ranking];
  if (!isBoxer(licence)) stop(what, ranking, "is a ranking whose place in the table holds no boxer");
  return w.boxer[licence];
}

const Boxer& boxerByLicence(const World& w, long licence, const char* what) {
  if (licence < 1 || licence > totalBoxers) stop(what, licence, "is not a licence number 1..100");
  return w.boxer[licence];
}

const Boxer& boxerAtRanking(const World& w, StatsIndex ranking, const char* what) {
  if (!ranking.holdsRanking()) stopKind(what, "holds a licence, not a ranking");
  return boxerAtRanking(w, ranking.number(), what);
}

const Boxer& boxerByLicence(const World& w, StatsIndex licence, const char* what) {
  if (!licence.holdsLicence()) stopKind(what, "holds a ranking, not a licence");
  return boxerByLicence(w, licence.number(), what);
}

long checkedPageStart(long pageStart) {
  // The last full page starts at 91 and ends at 100.
  if (pageStart < 1 || pageStart > totalBoxers - 9) stop("pageStart", pageStart, "does not start a page of rankings 1..100");
  return pageStart;
}

}  // namespace gm
