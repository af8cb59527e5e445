#pragma once
#include <string>

#include "model/boxer.h"

namespace gm {

// What the other manager says when he offers the bout: the player's boxer is
// named first, his own boxer second.
std::string fightOfferOpening(const Boxer& own, const Boxer& other);

// His replies to a proposed cut, in the Monday offer and in the player's own
// negotiations alike.
std::string purseRefusedReply(int otherShare);
inline constexpr const char* dealAgreedReply =
    "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring.";

}  // namespace gm
