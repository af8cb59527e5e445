#pragma once
#include <optional>
#include <string>

#include "model/boxer.h"

namespace gm {

// The assistant's notice when a booking is the boxer's final fight under his
// contract. Tested before the booking is written (FightsBooked + 1 reaches
// PromiseFights) or after it (FightsBooked has reached it): the same bouts.
enum class BookingMoment { Before, After };
std::optional<std::string> warnFinalContractFight(const Boxer& b, BookingMoment when);

}  // namespace gm
