/*
 * Joins fixed wording with boxer names or a percentage, so each line depends on its arguments
 * alone.
 */
#include "rules/offer_texts.h"

#include "rules/boxer_text.h"

namespace gm {

std::string fightOfferOpening(const Boxer& own, const Boxer& other) {
  return "How do you feel about a match between your fighter, " + boxerFullName(own) +
         " and my boy, " + boxerFullName(other) +
         "? You can either accept the offer, reject the offer, or negotiate.";
}

// otherShare is the speaker's own part: a proposed cut of 70 arrives here as 30.
std::string purseRefusedReply(int otherShare) {
  return "I would expect more than " + std::to_string(otherShare) +
         "% of the fight purse for my boy. The terms need to be closer to what I offered you.";
}

}  // namespace gm
