#include "rules/day.h"

#include "rules/booking.h"
#include "rules/calendar.h"
#include "rules/daily_pass.h"
#include "rules/schedule.h"

namespace gm {

DayOpening openDay(const World& w) {
  if (w.dayText != "Saturday") return DayOpening::Work;
  return isCardFull(w, 1, CardTest::Corners) ? DayOpening::FightNight : DayOpening::CallOff;
}

bool DayOfWork::begin(World& w, bool eventCancelled, News& news) {
  *this = DayOfWork{};
  // The game date is still the Saturday of the event called off.
  if (w.dayText == "Saturday" && eventCancelled) {
    cancelEvent(w, news);
    eventCancelled = false;
  }
  advanceCalendarDay(w);
  recountBoxersOnContract(w);
  return eventCancelled;
}

int DayOfWork::bookMonday(World& w, Random& rng, News& news) { return bookMondayEvent(w, rng, monday_, news); }

int DayOfWork::answerOffer(World& w, Random& rng, News& news, bool accepted) {
  return closeFightOffer(w, rng, monday_, news, accepted);
}

bool DayOfWork::step(World& w, Random& rng, News& news, const std::function<bool()>& book) {
  if (done_) return true;
  if (w.dayText == "Monday") {
    if (!booked_) {
      if (book) {
        booked_ = book();
      } else {
        bookMonday(w, rng, news);
        booked_ = monday_.eventBooked;
      }
    }
  } else {
    booked_ = true;
  }
  // Never while an offer waits: every boxer is passed over once the card is
  // as the day leaves it.
  if (booked_) {
    dailyBoxerPass(w, rng, news);
    done_ = true;
  }
  return done_;
}

DayOpening playDay(World& w, Random& rng, News& news, const DayPlay& play) {
  const DayOpening opening = openDay(w);
  bool eventCancelled = opening == DayOpening::CallOff;
  // A card the night refuses before its first bout is called off, as the card
  // driver hands it to the daily update.
  if (opening == DayOpening::FightNight && runNight(w, play.fight, news).end == NightStep::Cancel)
    eventCancelled = true;
  DayOfWork day;
  day.begin(w, eventCancelled, news);
  while (!day.step(w, rng, news) && day.monday().offerOpen)
    day.answerOffer(w, rng, news, play.answer && play.answer(w, day.monday()));
  return opening;
}

int bookMondayAnswering(World& w, Random& rng, DayOfWork& d, News& news, const OfferAnswer& answer) {
  int e = d.bookMonday(w, rng, news);
  while (d.monday().offerOpen) e = d.answerOffer(w, rng, news, answer && answer(w, d.monday()));
  return e;
}

}  // namespace gm
