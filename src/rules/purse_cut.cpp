/*
 * Tests a proposed purse split against the ranking table's share and pairs the verdict with a
 * reply.
 */
#include "rules/purse_cut.h"

#include <algorithm>

#include "engine/numbers.h"
#include "rules/offer_texts.h"

namespace gm {

int stepCut(int cut, int step) { return std::clamp(cut + step, 1, 100); }

bool purseCutAccepted(int cut, int tableShare) {
  // For a tableShare of 45, 4.5 rounds to 5, leaving 40: cut 60 passes, 61 fails.
  const long leastShare = tableShare - roundHalfUp(tableShare * 0.1);
  return 100 - cut >= leastShare;
}

CutAnswer judgeProposedCut(int cut, int tableShare) {
  if (!purseCutAccepted(cut, tableShare)) return {false, purseRefusedReply(100 - cut)};
  return {true, dealAgreedReply};
}

}  // namespace gm
