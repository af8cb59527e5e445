#pragma once
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// The boxer no longer has a booked bout. After a bout the bookkeeping calls it
// too; it touches neither FightsBooked nor the contract.
void clearNextFight(Boxer& b);

// Every event moves down one slot, and a new, empty fifth event opens 35 days
// after the game date (the Saturday of the event that leaves the queue).
void shiftEventQueue(World& w);

// Tonight's card has an empty corner: the event is called off, every boxer on
// it is freed (the bout no longer counts under his contract) and the queue
// shifts. The caller clears eventCancelled: the event it names is gone.
void cancelEvent(World& w, News& news);

// boxersOnContract: the boxers under a computer manager's contract, that is
// not free agents, not ended contracts and not the player's own.
void recountBoxersOnContract(World& w);

}  // namespace gm
