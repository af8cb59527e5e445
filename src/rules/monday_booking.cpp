#include "rules/monday_booking.h"

#include "rules/booking.h"
#include "rules/bout_history.h"
#include "rules/boxer_text.h"
#include "rules/dates.h"

namespace gm {

namespace {

const BookingRules& mondayRules() {
  static const BookingRules rules = BookingRules::monday();
  return rules;
}

// The title newsflash of a bout with the champion in either corner, or nothing.
void announceTitleBout(const World& w, int slot, int e, News& news) {
  const int red = w.redFighter[slot], blue = w.blueFighter[slot];
  if (!isBoxer(red) || !isBoxer(blue)) return;
  const Boxer& r = w.boxer[red];
  const Boxer& b = w.boxer[blue];
  if (!isWorldTitleFight(r, b)) return;
  const Boxer& champion = r.Ranking == 1 ? r : b;
  const Boxer& challenger = r.Ranking == 1 ? b : r;
  news.push_back("World Heavyweight Champion " + boxerFullName(champion) +
                 " has just signed a contract to put his title on the line against " + boxerFullName(challenger) +
                 " on " + formatEventDate(w, e, eventDateInline) + ".");
}

// What a draw leaves for the pass: a booked bout is announced and the pass
// moves to the next slot; an offer pauses it; no pair stops it.
void settle(const World& w, MondayBooking& m, const BoutDraw& d, News& news) {
  switch (d.outcome) {
    case BoutDraw::Outcome::Booked:
      announceTitleBout(w, m.matchBooking, mondayEvent, news);
      ++m.matchBooking;
      break;
    case BoutDraw::Outcome::Offer:
      m.offer = d;
      m.offerOpen = true;
      m.blueShare = 100 - d.redShare;
      break;
    case BoutDraw::Outcome::NoPair:
      m.noPair = true;
      break;
  }
}

// The accepted offer written into its slot: the player's cut for his boxer
// in the blue corner, the rest for the other manager's boxer.
void writeMondayBooking(World& w, MondayBooking& m, const BoutDraw& offer, News& news) {
  writeBout(w, mondayEvent, m.matchBooking, offer.red, offer.blue, 100 - m.blueShare, mondayRules().record);
  BoutDraw booked = offer;
  booked.outcome = BoutDraw::Outcome::Booked;
  settle(w, m, booked, news);
}

}  // namespace


int bookMondayEvent(World& w, Random& rng, MondayBooking& m, News& news) {
  m.matchBooking = nextFreeBoutSlot(w, mondayEvent);
  while (!m.offerOpen && !m.noPair && m.matchBooking <= lastBoutSlot(mondayEvent))
    settle(w, m, bookComputerBout(w, rng, mondayEvent, m.matchBooking, mondayRules()), news);
  if (isCardFull(w, mondayEvent, CardTest::Count)) {
    orderCardBouts(w, mondayEvent);
    m.eventBooked = true;
  } else {
    // Without a pair the booking has nothing left to do: the day goes on, and
    // the Saturday of this incomplete card is cancelled when it comes.
    m.eventBooked = m.noPair && !m.offerOpen;
  }
  w.cardRun[mondayEvent] = 0;
  return mondayEvent;
}

int closeFightOffer(World& w, Random& rng, MondayBooking& m, News& news, bool accepted) {
  if (!m.offerOpen) return mondayEvent;
  m.offerOpen = false;
  const BoutDraw offer = m.offer;
  m.offer = {};
  if (accepted) {
    writeMondayBooking(w, m, offer, news);
  } else {
    settle(w, m, resumeComputerBout(w, rng, mondayEvent, m.matchBooking, mondayRules(), offer), news);
  }
  return bookMondayEvent(w, rng, m, news);
}

}  // namespace gm
