#pragma once
#include "model/handover.h"
#include "model/world.h"

namespace gm {

// The boxer at a ranking, for screens led there by a hand-over value (`what`
// names it in the message). A ranking outside 1..100, or a table place that
// holds no boxer, stops with a clear message instead of reading past the table.
const Boxer& boxerAtRanking(const World& w, long ranking, const char* what);

// The boxer with a licence number, for screens led there by a hand-over
// value; anything but a licence 1..100 stops with a clear message.
const Boxer& boxerByLicence(const World& w, long licence, const char* what);

// The same for a StatsIndex, which must hold the kind asked for: a licence
// where a ranking is read, or the reverse, stops with a clear message too.
const Boxer& boxerAtRanking(const World& w, StatsIndex ranking, const char* what);
const Boxer& boxerByLicence(const World& w, StatsIndex licence, const char* what);

// The first ranking of a page of ten; anything that would list a place
// outside 1..100 stops with a clear message.
long checkedPageStart(long pageStart);

}  // namespace gm
