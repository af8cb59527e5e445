#pragma once
#include "engine/clock.h"
#include "engine/random.h"
#include "model/world.h"

namespace gm {

// A new game's world: records, manager, 100 boxers, ranking and contracts.
// Expects the new-game state of a default World (date set, tables empty).
void generateWorld(World& w, Random& rng, const Clock& clock);

void defineWorld(World& w);
void definePlayer(World& w);
// Seeds the generator from the clock, then makes every licence a rookie at
// the ranking of his own number.
void defineBoxers(World& w, Random& rng, const Clock& clock);
// Orders ranking places 1 to 90 by rating, highest first, ties in their
// previous order; places 91 to 100 stay as they are.
void calculateRankings(World& w);
// Standard contracts for licence numbers 1 to 85.
void createFighterContracts(World& w);

// How a rookie differs by occasion: the one who replaces a retired boxer
// starts with Cardio off and keeps the old TimesWorld.
struct RookieKind {
  int trainCardio = 1;
  bool keepTimesWorld = false;

  static RookieKind newGame() { return {}; }
  static RookieKind replacement() { return {0, true}; }
};

// Rebuilds the record of licence l as a new boxer at ranking r; also writes
// place r of the ranking table.
void createRookie(World& w, Random& rng, int l, int r, const RookieKind& kind = {});

// What the first card leaves: the bouts booked (five unless no pair could be
// found) and the event the booking ends on, for eventIndex.
struct FirstCard {
  int booked = 0;
  int eventIndex = 2;
};

// Dates the five coming events and books the first card (event slot 1) with
// boxers who are not the player's, in card order.
FirstCard calculateInitialCards(World& w, Random& rng);

}  // namespace gm
