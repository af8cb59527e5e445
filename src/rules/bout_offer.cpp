/*
 * Supports the haggling over a fight offer with the texts to show and the verdict on a proposed
 * cut. Cuts are percentages of one purse, so what is judged is the other side's remainder, 100
 * minus the cut.
 */
#include "rules/bout_offer.h"

#include <algorithm>

#include "rules/boxer_text.h"
#include "rules/dates.h"
#include "engine/numbers.h"

namespace gm {

int nextFreeBoutSlot(const World& w, int e) { return firstBoutSlot(e) + w.matchesBooked[e]; }

std::string formatEventDate(const World& w, int e, const std::string& separator) {
  const EventDate& d = w.worldEvent[e];
  return "Saturday" + separator + dottedDate(d.Day, d.Month, d.Year);
}

// From 98 a step of 5 gives 100, and from 3 a step of -5 gives 1.
int stepCut(int cut, int step) { return std::clamp(cut + step, 1, 100); }

bool purseCutAccepted(int cut, int tableShare) {
  // For a table share of 60 the leeway is 6 and the least share 54, so a cut of 46 passes and 47
  // is refused.
  const long leastShare = tableShare - roundHalfUp(tableShare * 0.1);
  return 100 - cut >= leastShare;
}

std::string purseRefusedReply(int otherShare) {
  return "I would expect more than " + std::to_string(otherShare) +
         "% of the fight purse for my boy. The terms need to be closer to what I offered you.";
}

CutAnswer judgeProposedCut(int cut, int tableShare) {
  if (!purseCutAccepted(cut, tableShare)) return {false, purseRefusedReply(100 - cut)};
  return {true, dealAgreedReply};
}

std::string fightOfferOpening(const Boxer& own, const Boxer& other) {
  return "How do you feel about a match between your fighter, " + boxerFullName(own) +
         " and my boy, " + boxerFullName(other) +
         "? You can either accept the offer, reject the offer, or negotiate.";
}

std::optional<std::string> warnFinalContractFight(const Boxer& b, BookingMoment when) {
  // recordBooking raises FightsBooked, so a fight not yet booked is added here. With 3 fights
  // promised and 2 booked, Before warns and the other moment does not.
  const int booked = b.FightsBooked + (when == BookingMoment::Before ? 1 : 0);
  if (booked < b.PromiseFights) return std::nullopt;
  return "You've just booked " + boxerFullName(b) +
         " for his final fight under contract with us. If you don't offer him a new contract once that fight is "
         "over, he'll be free to sign with another manager.";
}

}  // namespace gm
