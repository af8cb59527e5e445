#pragma once
#include <optional>
#include <string>

#include "model/boxer.h"
#include "model/world.h"

namespace gm {

// The bout slot that event slot e's next booking takes: the one after its
// booked bouts (one past the event's last slot when the card is full).
int nextFreeBoutSlot(const World& w, int e);

// "Saturday", the separator, then the event's date joined by points:
// a blank in running text and one-line labels, "\n" in two-line date fields.
inline constexpr const char* eventDateInline = " ";
inline constexpr const char* eventDateTwoLines = "\n";
std::string formatEventDate(const World& w, int e, const std::string& separator);

// A proposed cut after a step button: never below 1 nor above 100.
int stepCut(int cut, int step);

// Whether the other side accepts a split that gives the proposer `cut` percent,
// T being the other side's share by the ranking gap: it wants at least T less
// a tenth of T (rounded, halves upwards).
bool purseCutAccepted(int cut, int tableShare);

// The other manager's answer to a proposed cut, decided by the purse alone.
struct CutAnswer {
  bool accepted = false;
  std::string reply;
};
CutAnswer judgeProposedCut(int cut, int tableShare);
// The replies, shared with the player's own negotiations.
std::string purseRefusedReply(int otherShare);
inline constexpr const char* dealAgreedReply =
    "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring.";

// What the other manager says when he offers the bout: the player's boxer is
// named first, his own boxer second.
std::string fightOfferOpening(const Boxer& own, const Boxer& other);

// The assistant's notice when a booking is the boxer's final fight under his
// contract. Tested before the booking is written (FightsBooked + 1 reaches
// PromiseFights) or after it (FightsBooked has reached it): the same bouts.
enum class BookingMoment { Before, After };
std::optional<std::string> warnFinalContractFight(const Boxer& b, BookingMoment when);

}  // namespace gm
