/*
 * Decides whether a booking uses up the boxer's promised fights and words the notice if so.
 */
#include "rules/final_fight_notice.h"

#include "rules/boxer_text.h"

namespace gm {

std::optional<std::string> warnFinalContractFight(const Boxer& b, BookingMoment when) {
  const int booked = b.FightsBooked + (when == BookingMoment::Before ? 1 : 0);
  // With two of three promised fights booked, Before counts 3 and gives the notice, After counts 2
  // and gives none.
  if (booked < b.PromiseFights) return std::nullopt;
  return "You've just booked " + boxerFullName(b) +
         " for his final fight under contract with us. If you don't offer him a new contract once that fight is "
         "over, he'll be free to sign with another manager.";
}

}  // namespace gm
