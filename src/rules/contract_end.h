#pragma once
#include "model/boxer.h"

namespace gm {

// After a boxer's last contracted bout (its purse, best ranking and count
// already settled): his contract morale judges the promises of purse,
// ranking and title shot. A content computer-managed boxer of 40 or younger
// renews with his manager on the standard terms; every other contract ends,
// and a boxer of the player's records whether he is happy with him.
void evaluateContractEnd(Boxer& b);

}  // namespace gm
