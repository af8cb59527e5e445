#pragma once
#include <functional>

#include "engine/random.h"
#include "model/world.h"
#include "rules/monday_booking.h"
#include "rules/news.h"
#include "rules/night.h"

namespace gm {

// A game day in its order: the hub's advance opens it, then the daily update
// calls off an incomplete Saturday event, moves the date on, recounts the
// computer managers' contracts, on a Monday books the event two Saturdays
// ahead (pausing on every offer to the player) and runs the boxer pass once.
// The hub, the daily update, the soak, the tests and the benchmarks all go
// through here.

// What the hub's advance means today, from tonight's card alone: on a
// Saturday a card with both corners of every bout filled is a fight night,
// any other is called off; every other day is a day of work.
enum class DayOpening { Work, FightNight, CallOff };
DayOpening openDay(const World& w);

// The work of one day, held by the daily update for its visit and never saved.
class DayOfWork {
 public:
  // Before anything shows: on a Saturday the called-off event (when
  // `eventCancelled`), the date step, the recount. Returns eventCancelled as
  // it stands after: false once the event is called off, else as it came.
  bool begin(World& w, bool eventCancelled, News& news);

  // One booking pass of the Monday; returns the event it books, for eventIndex.
  int bookMonday(World& w, Random& rng, News& news);
  // The player's answer to the open offer; the booking goes on at once and
  // may open the next offer. Returns the event it books, for eventIndex.
  int answerOffer(World& w, Random& rng, News& news, bool accepted);
  // The cut the player proposes for his boxer in the open offer.
  void proposeCut(int blueShare) { monday_.blueShare = blueShare; }

  // One pass of the rest of the day: on a Monday, while the booking has
  // something left to do, `book` (by default one booking pass), which says
  // whether it is done now; on other days the booking is done at once. Once
  // it is done, the boxer pass, once. True once the day's work is done.
  bool step(World& w, Random& rng, News& news, const std::function<bool()>& book = {});

  const MondayBooking& monday() const { return monday_; }
  bool booked() const { return booked_; }
  bool done() const { return done_; }

 private:
  MondayBooking monday_;
  bool booked_ = false;  // the day's booking has nothing left to do
  bool done_ = false;
};

// How an offer to the player is answered where no one taps (true accepts).
using OfferAnswer = std::function<bool(const World& w, const MondayBooking& m)>;

// The Monday's booking run to its end, each offer answered at once by
// `answer` (declined when it is empty, as auto-play does). Returns the event
// it books, for eventIndex.
int bookMondayAnswering(World& w, Random& rng, DayOfWork& d, News& news, const OfferAnswer& answer);

// The hub's advance and the day it opens at once, where no one taps (tests,
// benchmarks): on a fight night the night through runNight with `fight`, on
// a Saturday called off (or a night that cannot start) the call-off; then the
// day's work pass by pass, each offer answered by `answer` (declined when it
// is empty) before the next pass, as a tap answers it between two frames.
// Returns the opening; the hand-over values are left to the caller.
struct DayPlay {
  BoutFight fight;
  OfferAnswer answer;
};
DayOpening playDay(World& w, Random& rng, News& news, const DayPlay& play);

}  // namespace gm
