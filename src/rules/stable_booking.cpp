/*
 * Holds the rules for a bout the player books himself: which opponents are listed, which dates are
 * open, what share is accepted and how the bout is entered. The searches pick an event slot with
 * room, and judgeProposal then weighs the cut and the opponent's fitness for that slot.
 * bookPlayersBout writes the bout without asking judgeProposal again, so agreement has to be
 * settled before it is called.
 */
#include "rules/stable_booking.h"

#include <cstdio>

#include "rules/booking.h"
#include "engine/numbers.h"
#include "rules/offer_texts.h"
#include "rules/purse_cut.h"

namespace gm {

namespace {
// Room while fewer than five bouts are booked.
bool eventHasRoom(const World& w, int e) { return !isCardFull(w, e, CardTest::Count); }

// A slot outside the offered range also lands on its first slot: 5 goes to 2, and so does 0.
int stepForward(int e) { return e + 1 > totalEvents || e + 1 < firstOfferedEvent ? firstOfferedEvent : e + 1; }
// The mirror image: both 2 and 0 go to 5.
int stepBack(int e) { return e - 1 < firstOfferedEvent || e - 1 > totalEvents ? totalEvents : e - 1; }

// Steps from e until an event with room, once round the offered events at most.
template <typename Step>
int searchWithRoom(const World& w, int e, Step step) {
  for (int i = firstOfferedEvent; i <= totalEvents; ++i) {
    // Stepping before testing leaves the starting slot until last: from 3 forward the search tries
    // 4, 5, 2 and then 3 itself.
    e = step(e);
    if (eventHasRoom(w, e)) return e;
  }
  return noEventWithRoom;
}

// What the player's bookings record: the title rule, and (against another
// manager only) contract morale lifted by a share that reaches the promise.
RecordRules playerBookingRules(PlayerBout kind) {
  RecordRules r;
  r.worldTitleRule = true;
  r.raiseStableWhenPaid = kind == PlayerBout::OtherManager;
  return r;
}
}  // namespace

OpponentWindow opponentWindow(int own) {
  auto ranking = [](int r) { return r >= 1 && r <= totalBoxers ? r : 0; };
  OpponentWindow w;
  for (int k = 1; k <= OpponentWindow::lines; ++k) {
    // For own 5, k from 1 to 5 gives -4 to 0, all stored as 0, and k from 6 to 9 gives rankings 1
    // to 4.
    w.above[k - 1] = ranking(own - OpponentWindow::lines - 1 + k);
    w.below[k - 1] = ranking(own + k);
  }
  return w;
}

int firstEventWithRoom(const World& w) {
  for (int e = firstOfferedEvent; e <= totalEvents; ++e)
    if (eventHasRoom(w, e)) return e;
  return noEventWithRoom;
}

int nextEventWithRoom(const World& w, int e) { return searchWithRoom(w, e, stepForward); }

int previousEventWithRoom(const World& w, int e) { return searchWithRoom(w, e, stepBack); }

int recoveryDays(const Boxer& o) {
  const int r = o.Recovery;
  const double energy = o.Energy;
  if (energy < 30) {
    if (r <= 4) return 35;
    if (r <= 8) return 28;
    if (r <= 10) return 21;
    if (r <= 12) return 14;
    if (energy < 10) return 35;
  }
  // Seven days is less than the 13 to slot 2, so such an opponent is fit for every offered event.
  return 7;
}

// A week to each later Saturday: slot 1 would be 6, and is never offered.
int daysToMatch(int e) { return 7 * e - 1; }

// An opponent who needs 21 days misses slot 3 (20) and fits slot 4 (27); one who needs 35 misses
// even slot 5 (34).
bool fitByEvent(const Boxer& opponent, int e) { return daysToMatch(e) >= recoveryDays(opponent); }

int openingPlayerCut(int tableShare) {
  // This is purseCutAccepted solved for the cut, so both must round the tenth alike: a share of 45
  // gives 100 - 45 + 5 = 60, which that test just accepts.
  return static_cast<int>(roundHalfUp(100.0 - tableShare + static_cast<double>(roundHalfUp(tableShare * 0.1))));
}

ProposalAnswer judgeProposal(const Boxer& opponent, int cut, int tableShare, int e, PlayerBout kind) {
  const bool otherManager = kind == PlayerBout::OtherManager;
  ProposalAnswer a;
  if (otherManager && !purseCutAccepted(cut, tableShare)) {
    a.purseRefused = true;
    a.reply = purseRefusedReply(100 - cut);
  }
  // The date is tested even after a refused purse, so both flags can be set in one answer.
  if (!fitByEvent(opponent, e)) {
    a.dateRefused = true;
    a.reply = otherManager ? "My boy's not going to be fit to fight by that date."
                           : "I don't think both fighters are going to be fit to fight by that date.";
  }
  a.accepted = !a.purseRefused && !a.dateRefused;
  if (a.accepted)
    a.reply = otherManager ? dealAgreedReply
                           : "Excellent! This should be a good match between our two boys. I wonder who'll win?";
  return a;
}

int bookPlayersBout(World& w, int own, int opponent, int cut, int e, PlayerBout kind) {
  // The range of e is tested before eventHasRoom uses it, and the whole check comes before
  // anything is written.
  if (e < 1 || e > totalEvents || !eventHasRoom(w, e) || !isBoxer(own) || !isBoxer(opponent) || own == opponent) {
    std::fprintf(stderr, "glovemont: no bout booked for %d against %d into event %d: no room or no pair\n", own,
                 opponent, e);
    return 0;
  }
  const int b = nextFreeBoutSlot(w, e);
  writeBout(w, e, b, own, opponent, cut, playerBookingRules(kind));
  return b;
}

}  // namespace gm
