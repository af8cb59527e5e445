#pragma once
#include "engine/random.h"
#include "model/world.h"
#include "rules/booking.h"
#include "rules/news.h"

namespace gm {

// The event slot that the computer managers book on Mondays, two Saturdays ahead.
constexpr int mondayEvent = 2;

// The working state of one Monday's booking, held by the daily update for the
// day and never saved.
struct MondayBooking {
  int matchBooking = 0;      // the bout slot being filled
  bool offerOpen = false;    // a fight offer waits for the player's answer; nothing is drawn meanwhile
  bool eventBooked = false;  // the day's booking has nothing left to do
  bool noPair = false;       // no pair could be made for a slot: the card stays incomplete
  // The open offer: the other manager's boxer red, the player's boxer blue,
  // the red boxer's table share by the ranking gap.
  BoutDraw offer;
  int blueShare = 0;  // the player's cut, 100 less the table share when the offer opens

  int tableShare() const { return offer.redShare; }
  // 1 plus the failed draws and rejected offers for the current red boxer.
  int noOpponentCount() const { return offerOpen ? offer.failedDraws + 1 : 1; }
};

// One booking pass over the Monday's event: fills its free bout slots after
// the player's own bouts, drawing each bout with the Monday's rules, until the
// card is full, an offer opens (the pass pauses) or no pair can be made (the
// card stays incomplete and the day goes on). A full card is put in order.
// Title bouts are announced in `news`. Leaves cardRun[2] at 0 and returns the
// event it books, for eventIndex.
int bookMondayEvent(World& w, Random& rng, MondayBooking& m, News& news);

// The player's answer to the open offer: accepted, the bout is written with
// his cut for his boxer and the rest for the other; rejected, it counts as a
// failed draw and a new opponent (or after the ninth failure a new red boxer)
// is drawn. Either way the pass goes on at once and may open the next offer.
// Returns the event it books, for eventIndex.
int closeFightOffer(World& w, Random& rng, MondayBooking& m, News& news, bool accepted);

}  // namespace gm
