/*
 * Fills a new game's world in a fixed order: records and manager are reset, rookies are drawn, the
 * ranking sorts them, and contracts are then set from age and place. The steps share one World, in
 * which rankingSlot and the boxers' Ranking must mirror each other. The first card is not part of
 * generateWorld; calculateInitialCards books it.
 */
#include "rules/world_gen.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/name_pools.h"
#include "rules/booking.h"
#include "rules/contracts.h"
#include "rules/dates.h"
#include "rules/morale.h"
#include "rules/rating.h"

namespace gm {

void generateWorld(World& w, Random& rng, const Clock& clock) {
  defineWorld(w);
  definePlayer(w);
  defineBoxers(w, rng, clock);
  calculateRankings(w);
  createFighterContracts(w);
}

void defineWorld(World& w) {
  for (int i = 1; i <= totalWorldRecords; ++i) w.worldRecord[i] = WorldRecord{};
  WorldRecord& youngest = w.worldRecord[youngestFighterRecord];
  youngest.recordYears = youngestStartYears;
  youngest.recordMonths = youngestStartMonths;
  youngest.recordDays = youngestStartDays;
}

void definePlayer(World& w) { w.player = Player{}; }

void defineBoxers(World& w, Random& rng, const Clock& clock) {
  rng.reseed(clock);
  for (int l = 1; l <= totalBoxers; ++l) {
    w.boxer[l] = Boxer{};
    createRookie(w, rng, l, l);
  }
}

void createRookie(World& w, Random& rng, int l, int r, const RookieKind& kind) {
  Boxer& b = w.boxer[l];
  // Read before the reset below, which would otherwise wipe the value a replacement keeps.
  const int timesWorld = b.TimesWorld;
  b = Boxer{};

  // Names, birth date and attributes come from one generator in this order, so adding or moving a
  // draw changes the later ones for the same seed.
  b.FirstName = std::string(firstNameAt(rng.range(1, totalFirstNames)));
  b.Surname = std::string(surnameAt(rng.range(1, totalSurnames)));

  b.BirthYear = rng.range(w.year - newBoxerMostYearsBorn, w.year - newBoxerLeastYearsBorn);
  b.BirthMonth = rng.range(1, 12);
  // Birth dates follow the common year: nobody is born on 29 February.
  b.BirthDay = rng.range(1, daysInMonth(b.BirthMonth, false));
  b.Age = ageOnDate(b, w);

  for (int* attribute : {&b.Recovery, &b.Strength, &b.Stamina, &b.Chin, &b.Toughness, &b.Intelligence, &b.Accuracy,
                         &b.Defence, &b.Determination, &b.Awareness, &b.Dodging, &b.HandSpeed, &b.Footwork, &b.Cuts})
    *attribute = rng.range(1, 20);

  b.OverallRating = ratingFromAttributes(b);
  b.EmotionOverall = overallMorale(b);

  b.LicenseNo = l;
  b.Ranking = r;
  w.rankingSlot[r] = l;
  b.HappyWithPlayer = 1;

  b.TrainCardio = kind.trainCardio;
  if (kind.keepTimesWorld) b.TimesWorld = timesWorld;
}

// Sorts by swapping neighbours and stepping back after each swap. Ratings 10, 12, 15 become 12,
// 10, 15, then 12, 15, 10, then 15, 12, 10. The comparisons are strict: equal ratings never swap,
// which keeps their order and lets the loop end.
void calculateRankings(World& w) {
  constexpr int sortedPlaces = 90;
  auto rating = [&](int place) { return w.boxer[w.rankingSlot[place]].OverallRating; };
  auto exchange = [&](int a, int b) {
    std::swap(w.rankingSlot[a], w.rankingSlot[b]);
    w.boxer[w.rankingSlot[a]].Ranking = a;
    w.boxer[w.rankingSlot[b]].Ranking = b;
  };
  int p = 1;
  while (p <= sortedPlaces) {
    const bool outOfOrder = p > 1 ? rating(p) > rating(p - 1) : rating(1) < rating(2);
    if (outOfOrder) {
      exchange(p, p > 1 ? p - 1 : 2);
      p = std::max(1, p - 2);
    } else {
      w.boxer[w.rankingSlot[p]].Ranking = p;
      ++p;
    }
  }
}

void createFighterContracts(World& w) {
  for (int l = 1; l <= contractsAtGeneration; ++l) {
    Boxer& b = w.boxer[l];
    // The terms depend on the ranking, so calculateRankings has to run first.
    startContract(b, standardContractTerms(b.Age, b.Ranking));
    // Adds to the existing count, so a second run on the same world would count these boxers
    // twice.
    ++w.boxersOnContract;
  }
}

FirstCard calculateInitialCards(World& w, Random& rng) {
  constexpr int daysToEvent[totalEvents] = {6, 13, 20, 27, 34};
  for (int e = 1; e <= totalEvents; ++e) w.worldEvent[e] = dateAfterDays(w, daysToEvent[e - 1]);

  FirstCard card;
  for (int b = firstBoutSlot(1); b <= lastBoutSlot(1); ++b) {
    if (bookComputerBout(w, rng, 1, b, BookingRules::firstCard()).outcome == BoutDraw::Outcome::Booked)
      ++card.booked;
  }
  orderCardBouts(w, 1);
  w.cardRun[1] = 0;
  return card;
}

}  // namespace gm
