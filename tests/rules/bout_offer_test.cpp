/*
 * Checks the steps of agreeing a bout with another manager: which purse cuts are accepted and how
 * they are answered, how a cut is stepped, which slot comes next, how the date and the offer read,
 * and when a booking uses up a contract. The functions work on plain values or a default World, so
 * no card or fight is needed.
 */
#include <gtest/gtest.h>

#include "rules/booking.h"
#include "rules/bout_offer.h"
#include "rules/contracts.h"

namespace gm {
namespace {

// The opening cut is 100 minus the table share, and the room above it shrinks with that share. At
// 80 the opening cut is 20 and 28 still passes, 8 points more; at 45 it goes from 55 to 60, and at
// 25 only from 75 to 78.
TEST(PurseCutAccepted, LargestAcceptedCutForEveryTableShare) {
  struct Case {
    int table, largest;
  } cases[] = {{80, 28}, {75, 33}, {70, 37}, {60, 46}, {45, 60}, {40, 64}, {30, 73}, {25, 78}};
  for (const Case& c : cases) {
    EXPECT_TRUE(purseCutAccepted(c.largest, c.table)) << c.table;
    EXPECT_FALSE(purseCutAccepted(c.largest + 1, c.table)) << c.table;
    EXPECT_TRUE(purseCutAccepted(100 - c.table, c.table)) << "the opening cut, " << c.table;
    EXPECT_TRUE(purseCutAccepted(1, c.table)) << c.table;
    EXPECT_FALSE(purseCutAccepted(100, c.table)) << "nothing left for the other side, " << c.table;
  }
}

TEST(JudgeProposedCut, RepliesNameTheOtherManagersShare) {
  const CutAnswer yes = judgeProposedCut(60, 45);
  EXPECT_TRUE(yes.accepted);
  EXPECT_EQ(yes.reply, "Excellent! You've made a very good deal. I look forward to seeing my boy meet yours in the ring.");
  // The reply quotes what the cut leaves over, 100 - 61 = 39, and not the table share of 45.
  const CutAnswer no = judgeProposedCut(61, 45);
  EXPECT_FALSE(no.accepted);
  EXPECT_EQ(no.reply,
            "I would expect more than 39% of the fight purse for my boy. The terms need to be closer to what I "
            "offered you.");
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(judgeProposedCut(100, 70).reply.rfind("I would expect more than 0% of", 0), 0u);
}

TEST(StepCut, StaysWithinOneToHundred) {
  // A step past either end stops there: 5 - 10 gives 1 and 95 + 10 gives 100. 11 - 10 lands on 1
  // without being cut off.
  struct Case {
    int cut, step, out;
  } cases[] = {{1, -10, 1}, {1, -1, 1}, {5, -10, 1}, {11, -10, 1}, {12, -10, 2}, {95, 10, 100},
               {100, 1, 100}, {99, 1, 100}, {90, 10, 100}, {55, 1, 56}, {55, -1, 54}, {55, 10, 65}};
  for (const Case& c : cases) EXPECT_EQ(stepCut(c.cut, c.step), c.out) << c.cut << " " << c.step;
}

TEST(FormatEventDate, BothSeparatorsWithoutLeadingZeros) {
  World w;
  // The event is given as year, month, day, the reverse of the printed order.
  w.worldEvent[2] = {2015, 5, 2};
  w.worldEvent[5] = {2016, 12, 31};
  EXPECT_EQ(formatEventDate(w, 2, eventDateInline), "Saturday 2.5.2015");
  EXPECT_EQ(formatEventDate(w, 2, eventDateTwoLines), "Saturday\n2.5.2015");
  EXPECT_EQ(formatEventDate(w, 5, eventDateInline), "Saturday 31.12.2016");
}

TEST(NextFreeBoutSlot, AfterTheEventsBookedBouts) {
  World w;
  EXPECT_EQ(nextFreeBoutSlot(w, 1), 1);
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 6);
  w.matchesBooked[2] = 3;
  // Each event owns five slots in a row, so event 2 begins at 6 and three booked bouts lead to 5 +
  // 3 + 1 = 9.
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 9);
  w.matchesBooked[3] = 1;
  EXPECT_EQ(nextFreeBoutSlot(w, 3), 12);
  w.matchesBooked[2] = 5;
  // 11 is already event 3's first slot, so a caller has to know that the card is full before using
  // the number.
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 11) << "past the card: nothing left to book";
}

TEST(FightOfferOpening, NamesThePlayersBoxerFirst) {
  Boxer own, other;
  own.FirstName = "Ray", own.Surname = "Stone";
  other.FirstName = "Lou", other.Surname = "Marsh";
  EXPECT_EQ(fightOfferOpening(own, other),
            "How do you feel about a match between your fighter, Ray Stone and my boy, Lou Marsh? You can either "
            "accept the offer, reject the offer, or negotiate.");
}

TEST(WarnFinalContractFight, BeforeAndAfterTheBookingAgree) {
  World w;
  for (int l = 1; l <= totalBoxers; ++l) w.boxer[l].Ranking = l;
  Boxer& b = w.boxer[7];
  b.FirstName = "Ray", b.Surname = "Stone";
  startContract(b, ContractTerms{3, 40, 90, "None"});
  // Three bouts are promised, so the booking made on top of two is the final one, and further
  // bookings warn as well.
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (auto [booked, final] : cases) {
    // Each row books in its own copy, because recordBooking changes the counts.
    World v = w;
    v.boxer[7].FightsBooked = booked;
    EXPECT_EQ(warnFinalContractFight(v.boxer[7], BookingMoment::Before).has_value(), final) << booked;
    recordBooking(v, 7, 8, 40, 2);
    // Before looks ahead to the booking about to be made, while After takes the count as it
    // stands, so both sides of recordBooking must give the same answer.
    EXPECT_EQ(warnFinalContractFight(v.boxer[7], BookingMoment::After).has_value(), final) << booked;
    EXPECT_EQ(v.boxer[7].ContractExpiring == 1, final) << booked;
  }
  b.FightsBooked = 2;
  EXPECT_EQ(*warnFinalContractFight(b, BookingMoment::Before),
            "You've just booked Ray Stone for his final fight under contract with us. If you don't offer him a new "
            "contract once that fight is over, he'll be free to sign with another manager.");
  Boxer free;  // no contract: 999 promised fights
  EXPECT_FALSE(warnFinalContractFight(free, BookingMoment::Before));
}

}  // namespace
}  // namespace gm
