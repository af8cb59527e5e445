/*
 * Checks the steps that lead from picking an opponent to a booked bout: which rankings and events
 * are offered, whether the opponent will be fit, which cut is acceptable and what the booking
 * writes. The earlier steps only answer questions about a Boxer, a World or plain numbers;
 * bookPlayersBout is the step that writes, filling a bout slot and the contract, morale and
 * next-fight fields of the boxers. Events and bout slots count from 1. The tests share no state,
 * as each builds its own World or Boxer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../support/booking_world.h"
#include "rules/contracts.h"
#include "rules/morale.h"
#include "rules/stable_booking.h"

namespace gm {
namespace {

// Event slots with the given bout counts.
World withCounts(std::vector<int> counts) {
  // Entry 0 of the list goes to event 1, so the list needs at least totalEvents entries; a shorter
  // one would be read past its end.
  World w;
  for (int e = 1; e <= totalEvents; ++e) w.matchesBooked[e] = counts[static_cast<size_t>(e - 1)];
  return w;
}

// Feeds each answer back in as the next starting event, as repeated touches of an arrow do. The
// starting event itself is not put in the list, so the first entry is already the result of one
// move.
std::vector<int> arrowRun(const World& w, int from, int touches, bool forward) {
  std::vector<int> out;
  int e = from;
  for (int i = 0; i < touches; ++i) {
    e = forward ? nextEventWithRoom(w, e) : previousEventWithRoom(w, e);
    out.push_back(e);
  }
  return out;
}

// Both lists run in ranking order and use 0 for a line without a ranking. The padding sits on the
// far side from the boxer: ranking 5 has five zeros and then 1 to 4 above him, ranking 95 has 96
// to 100 and then four zeros below.
TEST(OpponentWindow, NinePlacesAboveAndBelowWithinTheTable) {
  using Nine = std::array<int, OpponentWindow::lines>;
  struct Case {
    int own;
    Nine above, below;
  } cases[] = {
      {40, {31, 32, 33, 34, 35, 36, 37, 38, 39}, {41, 42, 43, 44, 45, 46, 47, 48, 49}},
      {1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {5, {0, 0, 0, 0, 0, 1, 2, 3, 4}, {6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {95, {86, 87, 88, 89, 90, 91, 92, 93, 94}, {96, 97, 98, 99, 100, 0, 0, 0, 0}},
      {100, {91, 92, 93, 94, 95, 96, 97, 98, 99}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const OpponentWindow w = opponentWindow(c.own);
    EXPECT_EQ(w.above, c.above) << c.own;
    EXPECT_EQ(w.below, c.below) << c.own;
  }
}

// An event has room while it holds fewer than five bouts. The search starts at event 2, so {3, 5,
// 5, 5, 4} gives 5 although event 1 holds only three.
TEST(EventsWithRoom, OpeningDateIsTheFirstOfferedEventWithRoom) {
  struct Case {
    std::vector<int> counts;
    int opening;
  } cases[] = {
      {{5, 5, 0, 0, 0}, 3},  // an ordinary week
      {{5, 2, 0, 0, 0}, 2},  // between the shift of the queue and the Monday booking
      {{0, 5, 1, 0, 0}, 3},  // this Saturday is never offered, room or not
      {{3, 5, 5, 5, 4}, 5},
      {{0, 5, 5, 5, 5}, noEventWithRoom},
  };
  for (const Case& c : cases) EXPECT_EQ(firstEventWithRoom(withCounts(c.counts)), c.opening);
}

TEST(EventsWithRoom, ArrowsCycleThroughTheOfferedEventsWithRoom) {
  // Events 3, 4 and 5 are open here. Backward from 3, event 2 is full and event 1 is not offered,
  // so the search wraps round to 5.
  const World full12 = withCounts({5, 5, 0, 1, 2});
  EXPECT_EQ(arrowRun(full12, 3, 4, true), (std::vector<int>{4, 5, 3, 4}));
  EXPECT_EQ(arrowRun(full12, 3, 4, false), (std::vector<int>{5, 4, 3, 5}));
  // A Sunday: event 2 has room; forward from 5 comes round to 2, back from 2 goes to 5.
  const World sunday = withCounts({5, 0, 0, 0, 0});
  EXPECT_EQ(arrowRun(sunday, 2, 5, true), (std::vector<int>{3, 4, 5, 2, 3}));
  EXPECT_EQ(arrowRun(sunday, 2, 5, false), (std::vector<int>{5, 4, 3, 2, 5}));
  // This Saturday is skipped by both arrows even with room on it.
  const World roomOnSaturday = withCounts({2, 0, 5, 5, 0});
  EXPECT_EQ(arrowRun(roomOnSaturday, 2, 3, false), (std::vector<int>{5, 2, 5}));
  EXPECT_EQ(arrowRun(roomOnSaturday, 5, 3, true), (std::vector<int>{2, 5, 2}));
}

// The search has to come back to its own starting event before it gives up: with only event 4
// open, both arrows answer 4. It must also end when nothing is open, from any start including 0,
// which is no event.
TEST(EventsWithRoom, TheOnlyEventWithRoomStaysAndNoRoomAnywhereEnds) {
  const World one = withCounts({5, 5, 5, 4, 5});
  EXPECT_EQ(nextEventWithRoom(one, 4), 4);
  EXPECT_EQ(previousEventWithRoom(one, 4), 4);
  const World none = withCounts({0, 5, 5, 5, 5});
  for (int e = 0; e <= totalEvents; ++e) {
    EXPECT_EQ(nextEventWithRoom(none, e), noEventWithRoom) << e;
    EXPECT_EQ(previousEventWithRoom(none, e), noEventWithRoom) << e;
  }
}

// From 30 energy upwards the answer is 7 days whatever the recovery. Below 30 the recovery decides
// first: 35 days at 4, 28 at 5 and 8, 21 at 9 and 10, 14 at 11 and 12. At 13 and 20 the energy
// decides again, with 7 days from 10 energy upwards and 35 below it.
TEST(FitnessTest, RecoveryDaysByRecoveryAndEnergy) {
  struct Case {
    int recovery;
    double energy;
    int days;
  } cases[] = {
      {1, 29.9, 35}, {4, 10, 35},  {4, 5, 35},    {5, 29, 28},  {8, 0, 28},   {9, 20, 21},  {10, 29.99, 21},
      {11, 25, 14},  {12, 5, 14},  {13, 5, 35},   {20, 9.9, 35}, {13, 10, 7}, {20, 29, 7},  {3, 30, 7},
      {12, 30, 7},   {1, 100, 7},  {20, 100, 7},
  };
  for (const Case& c : cases) {
    Boxer o;
    o.Recovery = c.recovery;
    o.Energy = c.energy;
    EXPECT_EQ(recoveryDays(o), c.days) << c.recovery << " " << c.energy;
  }
}

// The days to event e come to 7 * e - 1, so event 2 is 13 days off. A boxer who needs 14 days
// misses it but makes event 3 at 20 days, and one who needs 35 misses even event 5 at 34.
TEST(FitnessTest, DaysToEachOfferedEventAgainstTheDaysNeeded) {
  EXPECT_EQ(daysToMatch(2), 13);
  EXPECT_EQ(daysToMatch(3), 20);
  EXPECT_EQ(daysToMatch(4), 27);
  EXPECT_EQ(daysToMatch(5), 34);
  Boxer o;
  o.Recovery = 11, o.Energy = 25;  // 14 days
  EXPECT_FALSE(fitByEvent(o, 2));
  EXPECT_TRUE(fitByEvent(o, 3));
  o.Recovery = 3, o.Energy = 20;  // 35 days: no offered event is far enough
  for (int e = 2; e <= 5; ++e) EXPECT_FALSE(fitByEvent(o, e)) << e;
  o.Energy = 30;  // 7 days
  for (int e = 2; e <= 5; ++e) EXPECT_TRUE(fitByEvent(o, e)) << e;
}

// The expected cuts leave the other manager nine tenths of the given share, with a half going to
// the player. A share of 40 leaves him 36 and the player 64; 75 leaves 67.5, which gives the
// player 33.
TEST(OpeningCut, TheLargestCutTheOtherManagerAccepts) {
  const std::pair<int, int> cases[] = {{75, 33}, {70, 37}, {60, 46}, {45, 60}, {40, 64}, {30, 73}, {25, 78}};
  for (auto [share, cut] : cases) EXPECT_EQ(openingPlayerCut(share), cut) << share;
}

// Purse and date are judged separately, so both can be refused at once, and then the reply is the
// one about the date. Between the player's own boxers the cut is not weighed: 100 passes if the
// opponent is fit, and 1 fails on the date alone.
TEST(JudgeProposal, TheOtherManagerWeighsPurseAndFitnessTheAssistantOnlyFitness) {
  Boxer fit, unfit;
  fit.Recovery = 15, fit.Energy = 100;
  unfit.Recovery = 11, unfit.Energy = 25;  // 14 days: not by event 2
  const char* managerDate = "My boy's not going to be fit to fight by that date.";
  const char* assistantDate = "I don't think both fighters are going to be fit to fight by that date.";
  struct Case {
    const Boxer* opponent;
    int cut, e;
    PlayerBout kind;
    bool purse, date;
    std::string reply;
  } cases[] = {
      {&fit, 64, 2, PlayerBout::OtherManager, false, false,
       "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring."},
      {&fit, 65, 3, PlayerBout::OtherManager, true, false,
       "I would expect more than 35% of the fight purse for my boy. The terms need to be closer to what I offered you."},
      {&unfit, 64, 2, PlayerBout::OtherManager, false, true, managerDate},
      {&unfit, 64, 3, PlayerBout::OtherManager, false, false,
       "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring."},
      {&unfit, 100, 2, PlayerBout::OtherManager, true, true, managerDate},
      {&fit, 100, 2, PlayerBout::OwnBoxers, false, false,
       "Excellent! This should be a good match between our two boys. I wonder who'll win?"},
      {&unfit, 1, 2, PlayerBout::OwnBoxers, false, true, assistantDate},
  };
  for (const Case& c : cases) {
    // The share of 40 is the one whose opening cut is 64, so a cut of 64 just passes and 65 just
    // fails. The refusal quotes what is left for the opponent, 100 - 65 = 35%.
    const ProposalAnswer a = judgeProposal(*c.opponent, c.cut, 40, c.e, c.kind);
    EXPECT_EQ(a.purseRefused, c.purse) << c.cut << " " << c.e;
    EXPECT_EQ(a.dateRefused, c.date) << c.cut << " " << c.e;
    EXPECT_EQ(a.accepted, !c.purse && !c.date) << c.cut << " " << c.e;
    EXPECT_EQ(a.reply, c.reply) << c.cut << " " << c.e;
  }
}

// Every licence at the ranking of his own number; the five events dated.
World rankedWorld() {
  World w = testing::plainWorld();
  // The dates are 2, 9, 16, 23 and 30 May, all within one month, so expected dates can be read off
  // directly: event 3 is on the 16th.
  for (int e = 1; e <= totalEvents; ++e) w.worldEvent[e] = {2015, 5, 2 + 7 * (e - 1)};
  w.matchesBooked[1] = w.matchesBooked[2] = 5;
  return w;
}

TEST(BookPlayersBout, TakesTheNextFreeSlotWithTheOwnBoxerRed) {
  World w = rankedWorld();
  // Bout and count are set together so that event 3 is consistent. Its slots start at 11, which
  // makes 12 the next free one.
  w.redFighter[11] = 70, w.blueFighter[11] = 71, w.matchesBooked[3] = 1;
  startContract(w.boxer[20], ContractTerms{4, 30, 15, "None"});
  startContract(w.boxer[25], ContractTerms{3, 40, 20, "None"});
  EXPECT_EQ(bookPlayersBout(w, 20, 25, 64, 3, PlayerBout::OtherManager), 12);
  EXPECT_EQ(w.redFighter[12], 20);
  EXPECT_EQ(w.blueFighter[12], 25);
  EXPECT_EQ(w.matchesBooked[3], 2);
  for (int l : {20, 25}) {
    const Boxer& b = w.boxer[l];
    EXPECT_EQ(b.MatchBooked, 1) << l;
    EXPECT_EQ(b.FightsBooked, 1) << l;
    EXPECT_EQ(b.ContractExpiring, 0) << l;
    EXPECT_EQ(b.ContractTitle, "None") << l;
    EXPECT_EQ(b.NextFightDay, 16) << l;
    EXPECT_EQ(b.NextFightMonth, 5) << l;
    EXPECT_EQ(b.NextFightYear, 2015) << l;
  }
  EXPECT_EQ(w.boxer[20].NextFightPurse, 64);
  EXPECT_EQ(w.boxer[20].NextFightOpponent, 25);
  // The cut is the red boxer's percentage, and the opponent gets the remainder, 100 - 64 = 36.
  EXPECT_EQ(w.boxer[25].NextFightPurse, 36);
  EXPECT_EQ(w.boxer[25].NextFightOpponent, 20);
}

// Against another manager, a share that reaches the promised purse raises EmotionStable by one, up
// to 6, and a smaller share lowers it by one, down to 0. Between the player's own boxers a good
// share brings no rise, but a poor one still costs a step.
TEST(BookPlayersBout, ContractMoraleAgainstAnotherManagerAndBetweenOwnBoxers) {
  struct Case {
    PlayerBout kind;
    int stable, promise, share, after;
  } cases[] = {
      {PlayerBout::OtherManager, 3, 30, 30, 4}, {PlayerBout::OtherManager, 6, 30, 64, 6},
      {PlayerBout::OtherManager, 0, 30, 29, 0}, {PlayerBout::OtherManager, 4, 30, 29, 3},
      {PlayerBout::OwnBoxers, 3, 30, 30, 3},    {PlayerBout::OwnBoxers, 3, 30, 100, 3},
      {PlayerBout::OwnBoxers, 0, 30, 0, 0},     {PlayerBout::OwnBoxers, 5, 30, 10, 4},
  };
  for (const Case& c : cases) {
    World w = rankedWorld();
    startContract(w.boxer[20], ContractTerms{4, c.promise, 15, "None"});
    w.boxer[20].EmotionStable = c.stable;
    w.boxer[20].EmotionRecord = w.boxer[20].EmotionTraining = 6;
    ASSERT_EQ(bookPlayersBout(w, 20, 25, c.share, 4, c.kind), 16);
    EXPECT_EQ(w.boxer[20].EmotionStable, c.after) << c.stable << " " << c.share;
    // The overall value depends on EmotionStable, so the booking has to refresh it in the same
    // step or it would be out of date.
    EXPECT_EQ(w.boxer[20].EmotionOverall, overallMorale(w.boxer[20]));
  }
}

TEST(BookPlayersBout, AFreeAgentOpponentHasNoContractToEnd) {
  World w = rankedWorld();
  Boxer& free = w.boxer[25];
  free.EmotionStable = 5;
  // A cut of 90 leaves the opponent 10, which is enough to raise the morale of a boxer who was
  // promised nothing.
  bookPlayersBout(w, 20, 25, 90, 3, PlayerBout::OtherManager);
  EXPECT_EQ(free.ContractExpiring, 0);
  EXPECT_EQ(free.EmotionStable, 6) << "a share of 10 reaches his promised purse of 0";
  w.boxer[26].EmotionStable = 6;
  bookPlayersBout(w, 30, 26, 90, 4, PlayerBout::OtherManager);
  EXPECT_EQ(w.boxer[26].EmotionStable, 6);
}

TEST(BookPlayersBout, TheFinalContractedFightAndTheTitle) {
  World w = rankedWorld();
  startContract(w.boxer[3], ContractTerms{3, 50, 2, "World"});
  // Two of the three promised fights are already booked, so the next booking is the third and must
  // set ContractExpiring.
  w.boxer[3].FightsBooked = 2;
  // Licence 1 also stands at ranking 1, and this bout marks both corners "World". The bout of 20
  // against 25 above leaves both at "None".
  bookPlayersBout(w, 3, 1, 40, 3, PlayerBout::OtherManager);
  EXPECT_EQ(w.boxer[3].ContractExpiring, 1);
  EXPECT_EQ(w.boxer[3].ContractTitle, "World");
  EXPECT_EQ(w.boxer[1].ContractTitle, "World");
  EXPECT_EQ(w.boxer[3].PromiseTitleShot, "World") << "the promise stands as signed";
  // A "World" already earned under the contract stays for a bout against anyone.
  w.boxer[40].ContractTitle = "World";
  bookPlayersBout(w, 40, 45, 50, 4, PlayerBout::OwnBoxers);
  EXPECT_EQ(w.boxer[40].ContractTitle, "World");
  EXPECT_EQ(w.boxer[45].ContractTitle, "None");
}

// Each refusal must come before the first write, since the whole World is compared afterwards. A
// result of 0 cannot be mistaken for a slot, as slots start at 1. Event 2 is already full in
// rankedWorld; event 4 has room, so there the pair itself is what is refused.
TEST(BookPlayersBout, AFullEventOrNoPairWritesNothing) {
  World w = rankedWorld();
  w.matchesBooked[3] = 5;
  const World before = w;
  EXPECT_EQ(bookPlayersBout(w, 20, 25, 50, 3, PlayerBout::OtherManager), 0);
  EXPECT_EQ(bookPlayersBout(w, 20, 25, 50, 2, PlayerBout::OwnBoxers), 0);
  EXPECT_EQ(bookPlayersBout(w, 20, 20, 50, 4, PlayerBout::OwnBoxers), 0);
  EXPECT_EQ(bookPlayersBout(w, 20, noBoxer, 50, 4, PlayerBout::OwnBoxers), 0);
  EXPECT_EQ(w, before);
}

}  // namespace
}  // namespace gm
