#pragma once
#include "engine/random.h"
#include "model/world.h"

namespace gm {

// The rankings from which an opponent for a red boxer is drawn, both ends
// included: up to eleven places better and four places worse.
struct RankWindow {
  int lo = 1;
  int hi = 1;
};
RankWindow opponentRankWindow(const Boxer& red);

// One side's share of the purse in percent by the gap d = the other side's
// ranking minus this side's; the other side takes the rest.
int purseShareByRankGap(int d);

// What the occasions of a booking write differently into the two boxers.
struct RecordRules {
  // ContractTitle "World" when either boxer is ranked 1 or his own is already
  // "World"; otherwise (the first card) it always becomes "None".
  bool worldTitleRule = false;
  // In a bout against the champion the challenger is promised a title shot.
  bool promiseChallengerTitleShot = false;
  // A share not below the promised purse lifts EmotionStable by one.
  bool raiseStableWhenPaid = false;
};

// How the computer draws a bout, and what it records.
struct BookingRules {
  // Both corners also need an unhurt chin (KOCondition 100).
  bool needFullKOCondition = false;
  // A drawn boxer flagged as booked who stands in no other corner is cleared
  // first, and may then be drawn.
  bool rederiveStaleBookings = false;
  // An opponent from the player's stable, not yet booked, is offered to the
  // player instead of failing the draw (his condition is not tested).
  bool offerPlayersBoxers = false;
  RecordRules record;

  static BookingRules firstCard() { return {}; }
  static BookingRules monday() {
    BookingRules r;
    r.needFullKOCondition = true;
    r.rederiveStaleBookings = true;
    r.offerPlayersBoxers = true;
    r.record.worldTitleRule = true;
    r.record.promiseChallengerTitleShot = true;
    return r;
  }
};

// Failed opponent draws after which a red boxer is let go.
constexpr int opponentDrawsPerRed = 9;

struct BoutDraw {
  enum class Outcome {
    Booked,  // both corners filled and recorded
    Offer,   // red stands in the slot; blue is one of the player's boxers, waiting for his answer
    NoPair,  // nobody eligible could be paired: the slot is left empty (both corners 999)
  };
  Outcome outcome = Outcome::NoPair;
  int red = noBoxer;
  int blue = noBoxer;
  int redShare = 0;        // red's share by the ranking gap; blue's is the rest
  int failedDraws = 0;     // failed opponent draws for this red boxer so far
};

// Fills bout slot b of event slot e with two boxers drawn by the computer.
// Draws are bounded: when no eligible pair exists the slot stays empty and
// the outcome says so.
BoutDraw bookComputerBout(World& w, Random& rng, int e, int b, const BookingRules& rules);

// After the player turned an offer down: counts as a failed draw and goes on
// with the same red boxer (a new one after the ninth failure).
BoutDraw resumeComputerBout(World& w, Random& rng, int e, int b, const BookingRules& rules, const BoutDraw& rejected);

// Writes one bout into bout slot b of event slot e, whoever booked it (the
// computer's draw, an accepted offer, the player's own booking): both marked
// booked and in their corners, both recorded with red's share and the rest
// for blue, and the event's count raised.
void writeBout(World& w, int e, int b, int red, int blue, int redShare, const RecordRules& rules);

// What one booking writes into boxer x, fighting y for share s in event slot e.
void recordBooking(World& w, int x, int y, int s, int e, const RecordRules& rules = {});

// Puts the five bouts of a full event slot in card order: the bout whose best
// boxer ranks worst opens, the best-ranked boxer's bout is the main event.
void orderCardBouts(World& w, int e);

// The bout slot that event slot e's next booking takes: the one after its
// booked bouts (one past the event's last slot when the card is full).
int nextFreeBoutSlot(const World& w, int e);

enum class CardTest {
  Corners,  // no corner of the event's bout slots is empty
  Count,    // matchesBooked of the event is 5
};
bool isCardFull(const World& w, int e, CardTest form);

// After a load from the title screen: re-derives every MatchBooked flag and
// recounts the stable.
void repairMatchBookings(World& w);

// Whether boxer l's MatchBooked of 1 stands: some bout slot holds him.
bool stillBooked(const World& w, int l);

// Keeps a MatchBooked of 1 only while it still stands; a flag of 0 is never
// raised.
void recheckMatchBooked(World& w, int l);

}  // namespace gm
