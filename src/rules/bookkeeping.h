#pragma once
#include "model/bout.h"
#include "model/world.h"
#include "rules/news.h"

namespace gm {

// The night settles a bout through settleBout (rules/night.h): these two in
// this order. Both refuse a bout that cannot be fought.

// Both boxers of bout slot `slot` leave the ring unmarked; their Energy stays
// as the fight left it.
void resetFightConditions(World& w, int slot);

// Everything one finished bout of tonight's card (bout slot `slot` of event
// slot 1) changes: records, streaks and morale, the world records, the world
// title, the ranking move, the manager's totals and both boxers' contract
// counters, in that order. News goes to `news` in the order it happens.
// The snapshot gives the rankings and names as the bout began.
void applyBoutResult(World& w, int slot, const BoutResult& result, const BoutSnapshot& snapshot, News& news);

// The ranking move of an upset: the winner takes the loser's place, the loser
// and everyone between them drop one. Nothing moves when the winner was the
// better-ranked. The rankings are the two boxers' before the bout.
void applyRankingMove(World& w, int winner, int loser, int winnerRank, int loserRank);

// One boxer's booking and contract after his bout: the purse counted, the
// next fight cleared, the best ranking and the bouts fought brought up to
// date, and the contract judged when this was its last bout.
void settleContractAfterBout(Boxer& b);

}  // namespace gm
