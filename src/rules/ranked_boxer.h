#pragma once
#include "model/world.h"

namespace gm {

// The boxer at a ranking, for screens led there by a hand-over value (`what`
// names it in the message). A ranking outside 1..100, or a table place that
// holds no boxer, stops with a clear message instead of reading past the table.
Boxer& boxerAtRanking(World& w, long ranking, const char* what);

// The boxer with a licence number, for screens led there by a hand-over
// value; anything but a licence 1..100 stops with a clear message.
Boxer& boxerByLicence(World& w, long licence, const char* what);

// The first ranking of a page of ten; anything that would list a place
// outside 1..100 stops with a clear message.
long checkedPageStart(long pageStart);

}  // namespace gm
