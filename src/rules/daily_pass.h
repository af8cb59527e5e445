#pragma once
#include "engine/random.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// One boxer's day, the nine steps in their order: the new-rookie flag,
// birthday, retirement and replacement, automatic training choice, training,
// morale and recovery, occasional progress, a computer signing, and the close
// or release of his contract. A boxer replaced in step 3 is the rookie for the
// rest of the steps.
void dailyBoxerDay(World& w, Random& rng, int licence, News& news);

// The daily boxer pass: every licence 1 to 100 in increasing order, one
// boxer's whole day before the next. Boxers visited later see the rankings
// after the retirements earlier in the pass.
void dailyBoxerPass(World& w, Random& rng, News& news);

}  // namespace gm
