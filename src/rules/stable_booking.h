#pragma once
#include <array>
#include <string>

#include "model/boxer.h"
#include "model/world.h"
#include "rules/booking.h"

namespace gm {

// The player's own bookings. This Saturday's event (slot 1) is never offered:
// its card is made a week ahead, and no opponent could be fit in six days.
constexpr int firstOfferedEvent = 2;
// What the date searches give when no offered event has room.
constexpr int noEventWithRoom = 0;

// The rankings the opponent choice lists for the player's boxer ranked `own`:
// the nine above him (own-9 to own-1) and the nine below (own+1 to own+9),
// each top line first; 0 where a ranking falls outside 1..100.
struct OpponentWindow {
  static constexpr int lines = 9;
  std::array<int, lines> above{}, below{};
};
OpponentWindow opponentWindow(int own);

// The opening date of a negotiation: the first offered event with room.
int firstEventWithRoom(const World& w);
// The date arrows: the next (or previous) offered event with room, cycling
// through slots 2..5. One turn at most: with no room anywhere they give
// noEventWithRoom, and an event that is the only one with room gives itself.
int nextEventWithRoom(const World& w, int e);
int previousEventWithRoom(const World& w, int e);

// The days the opponent needs to be fit, by his Recovery and Energy.
int recoveryDays(const Boxer& opponent);
// The days counted to event slot e: 13, 20, 27 and 34 for slots 2..5.
int daysToMatch(int e);
// The fitness test: the opponent has his recovery days before event e.
bool fitByEvent(const Boxer& opponent, int e);

// The largest cut the other manager accepts, where the terms open.
int openingPlayerCut(int tableShare);

// Who stands across from the player's boxer in a bout he books.
enum class PlayerBout {
  OtherManager,  // another manager's boxer, a free agent or a former stable boxer
  OwnBoxers,     // another of the player's own boxers
};

// The answer to proposed terms: the other manager judges the purse and his
// boxer's fitness; between the player's own boxers the assistant judges only
// the fitness. The date reply is given last, so it is the one heard when
// both terms are refused.
struct ProposalAnswer {
  bool accepted = false;
  bool purseRefused = false;
  bool dateRefused = false;
  std::string reply;
};
ProposalAnswer judgeProposal(const Boxer& opponent, int cut, int tableShare, int e, PlayerBout kind);

// Books the player's boxer `own` (red) against `opponent` (blue) into the
// next free bout slot of event slot e, `own` taking `cut` percent and the
// opponent the rest. Gives the bout slot; an event without room is refused
// with a line on stderr and nothing written (0).
int bookPlayersBout(World& w, int own, int opponent, int cut, int e, PlayerBout kind);

}  // namespace gm
