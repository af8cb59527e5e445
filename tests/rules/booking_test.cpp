/*
 * Tests how bouts are made: the purse split, the window of possible opponents, what a booking
 * writes into a boxer, the order of a card and the drawing of computer bouts. bookComputerBout
 * ties these together: it draws a red, looks for a blue in his window, splits the purse by their
 * gap and records the bout for both. BookingRules carries what differs between the first card and
 * Monday. In the plain world the tests use licence and ranking as the same number, so boxer[40] is
 * also ranked 40.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/booking.h"
#include "rules/contracts.h"
#include "saves/saves.h"
#include "../support/booking_world.h"

namespace gm {
namespace {

using testing::plainWorld;

// The gap is blue's ranking minus red's, so a positive gap means red is ranked better. The pairs
// stand at both ends of each band. The table is not symmetrical: red at 40 against 41 gets 60, but
// red at 41 against 40 gets 45, so it matters who stands in which corner.
TEST(PurseShareByRankGap, GapTable) {
  const std::pair<int, int> cases[] = {{40, 80}, {10, 80}, {9, 75}, {6, 75}, {5, 70}, {2, 70}, {1, 60}, {0, 60},
                                       {-1, 45}, {-2, 45}, {-3, 40}, {-6, 40}, {-7, 30}, {-8, 30}, {-9, 25}, {-60, 25}};
  for (auto [d, t] : cases) EXPECT_EQ(purseShareByRankGap(d), t) << d;
}

TEST(PurseShareByRankGap, ExamplesOfBothCorners) {
  // red 40 against blue 44, 41, 38 and 29
  const std::pair<int, int> cases[] = {{44, 70}, {41, 60}, {38, 45}, {29, 25}};
  for (auto [blue, red] : cases) {
    EXPECT_EQ(purseShareByRankGap(blue - 40), red);
    EXPECT_EQ(100 - purseShareByRankGap(blue - 40), 100 - red);
  }
}

// The window runs from 11 places better to 4 places worse, cut to 1 and 100. Ranking 50 gives 39
// to 54, 12 is the last whose lower end is 1, and 97 would reach 101 and is cut to 100.
TEST(OpponentRankWindow, ClippedAtBothEnds) {
  struct Case {
    int ranking, lo, hi;
  } cases[] = {{1, 1, 5}, {2, 1, 6}, {3, 1, 7}, {12, 1, 16}, {13, 2, 17}, {50, 39, 54}, {97, 86, 100}, {98, 87, 100}};
  for (const Case& c : cases) {
    Boxer red;
    red.Ranking = c.ranking;
    const RankWindow win = opponentRankWindow(red);
    EXPECT_EQ(win.lo, c.lo) << c.ranking;
    EXPECT_EQ(win.hi, c.hi) << c.ranking;
  }
}

// A booking is written for one boxer at a time, so a full bout needs two calls with the corners
// exchanged. Here the share of 30 lies below the promised 35, which costs one point of stable
// morale.
TEST(RecordBooking, WritesTheBoutIntoOneBoxerInOrder) {
  World w = plainWorld();
  Boxer& x = w.boxer[40];
  startContract(x, standardContractTerms(28, 40));  // 4 bouts, 35 percent
  x.FightsBooked = 3;
  recordBooking(w, 40, 44, 30, 1);
  EXPECT_EQ(x.FightsBooked, 4);
  EXPECT_EQ(x.ContractExpiring, 1) << "the fourth of four bouts is the contract's last";
  EXPECT_EQ(x.ContractTitle, "None");
  EXPECT_EQ(x.NextFightPurse, 30);
  EXPECT_EQ(x.NextFightOpponent, 44);
  EXPECT_EQ(x.NextFightDay, 18);
  EXPECT_EQ(x.NextFightMonth, 4);
  EXPECT_EQ(x.NextFightYear, 2015);
  EXPECT_EQ(x.EmotionStable, 5) << "booked below his promised share";
  EXPECT_EQ(x.EmotionOverall, 6) << "17 / 3 rounds to 6";
  EXPECT_EQ(x.PromiseTitleShot, "None");
}

// With no contract there is no number of bouts to use up and no promised share to fall short of,
// so neither the expiry flag nor morale moves.
TEST(RecordBooking, FreeAgentNeverReachesTheEndOfAContract) {
  World v = plainWorld();
  recordBooking(v, 7, 8, 60, 1);
  EXPECT_EQ(v.boxer[7].FightsBooked, 1);
  EXPECT_EQ(v.boxer[7].ContractExpiring, 0);
  EXPECT_EQ(v.boxer[7].EmotionStable, 6) << "a free agent is promised nothing";
}

TEST(RecordBooking, MoraleStopsAtZero) {
  World w = plainWorld();
  w.boxer[5].PromisePurse = 50;
  // Paid 40 against a promised 50 he would lose a point, but he has none left and must not go
  // below zero.
  w.boxer[5].EmotionStable = 0;
  recordBooking(w, 5, 6, 40, 1, BookingRules::monday().record);
  EXPECT_EQ(w.boxer[5].EmotionStable, 0);
}

// The fourth argument is the share and the fifth the event slot; without a sixth the first-card
// rules apply. The first part also shows that those rules wipe a "World" that was there before.
TEST(RecordBooking, TitleRulesOfTheOtherOccasions) {
  World w = plainWorld();
  const RecordRules monday = BookingRules::monday().record;
  // First-card form: never "World", not even against the champion.
  w.boxer[1].ContractTitle = "World";
  recordBooking(w, 1, 3, 60, 1);
  EXPECT_EQ(w.boxer[1].ContractTitle, "None");
  // Monday form: a bout with the champion is a title bout for both.
  recordBooking(w, 1, 3, 70, 2, monday);
  // The bout is recorded again from the challenger's side, because the promise of a title shot is
  // written only for him.
  recordBooking(w, 3, 1, 30, 2, monday);
  EXPECT_EQ(w.boxer[1].ContractTitle, "World");
  EXPECT_EQ(w.boxer[3].ContractTitle, "World");
  EXPECT_EQ(w.boxer[3].PromiseTitleShot, "World") << "the challenger";
  EXPECT_EQ(w.boxer[1].PromiseTitleShot, "None") << "the champion";
  // A "World" already held stays, in a bout without the champion.
  w.boxer[20].ContractTitle = "World";
  recordBooking(w, 20, 22, 60, 2, monday);
  EXPECT_EQ(w.boxer[20].ContractTitle, "World");
  EXPECT_EQ(w.boxer[20].PromiseTitleShot, "None");
  recordBooking(w, 22, 20, 40, 2, monday);
  EXPECT_EQ(w.boxer[22].ContractTitle, "None");
}

TEST(RecordBooking, PaidShareLiftsMoraleWhereTheOccasionSaysSo) {
  World w = plainWorld();
  RecordRules player;
  player.raiseStableWhenPaid = true;
  // A share equal to the promise already counts as paid and lifts morale from 4 to 5. At 6 even a
  // share well above it adds nothing.
  w.boxer[9].PromisePurse = 40;
  w.boxer[9].EmotionStable = 4;
  w.boxer[9].EmotionOverall = 5;
  recordBooking(w, 9, 10, 40, 1, player);
  EXPECT_EQ(w.boxer[9].EmotionStable, 5);
  w.boxer[9].EmotionStable = 6;
  recordBooking(w, 9, 10, 60, 1, player);
  EXPECT_EQ(w.boxer[9].EmotionStable, 6);
}

// Puts bouts with the given best rankings (red) against a worse blue into event slot 1.
World cardWithKeys(const std::vector<int>& keys) {
  // Needs five keys, each below 100, so that the blue at key + 1 is still a boxer. As blue always
  // ranks one worse, red's number is the bout's key.
  World w = plainWorld();
  for (int i = 0; i < 5; ++i) {
    w.redFighter[i + 1] = keys[static_cast<std::size_t>(i)];
    w.blueFighter[i + 1] = keys[static_cast<std::size_t>(i)] + 1;
  }
  w.matchesBooked[1] = 5;
  return w;
}

TEST(OrderCardBouts, MainEventHoldsTheBestRankedBoxer) {
  World w = cardWithKeys({30, 12, 55, 7, 80});
  orderCardBouts(w, 1);
  // The worst bout comes first and the best last, so the main event stands in the fifth slot.
  const int expected[] = {80, 55, 30, 12, 7};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.redFighter[i + 1], expected[i]);
    EXPECT_EQ(w.blueFighter[i + 1], expected[i] + 1) << "each bout keeps its corners";
  }
}

TEST(OrderCardBouts, KeyIsTheBetterOfBothCornersAndOtherEventsAreUntouched) {
  World w = plainWorld();
  // Event slot 2, bout slots 6..10; blue is the better boxer in some bouts.
  const int reds[] = {50, 3, 70, 20, 90};
  const int blues[] = {10, 60, 71, 40, 5};
  for (int i = 0; i < 5; ++i) {
    w.redFighter[6 + i] = reds[i];
    w.blueFighter[6 + i] = blues[i];
  }
  w.redFighter[1] = 33;
  orderCardBouts(w, 2);
  const int keys[] = {70, 20, 10, 5, 3};
  for (int i = 0; i < 5; ++i) {
    const int k = std::min(w.boxer[w.redFighter[6 + i]].Ranking, w.boxer[w.blueFighter[6 + i]].Ranking);
    EXPECT_EQ(k, keys[i]);
  }
  // Slot 1 belongs to the first event and must not be drawn into the sorting.
  EXPECT_EQ(w.redFighter[1], 33);
}

TEST(IsCardFull, BothForms) {
  World w = cardWithKeys({30, 12, 55, 7, 80});
  EXPECT_TRUE(isCardFull(w, 1, CardTest::Corners));
  EXPECT_TRUE(isCardFull(w, 1, CardTest::Count));
  // Emptying one corner leaves matchesBooked at 5. The Corners form looks at the slots and
  // notices, while the Count form reads only the number.
  w.blueFighter[3] = noBoxer;
  EXPECT_FALSE(isCardFull(w, 1, CardTest::Corners));
  EXPECT_TRUE(isCardFull(w, 1, CardTest::Count));
  EXPECT_FALSE(isCardFull(w, 2, CardTest::Corners));
  EXPECT_FALSE(isCardFull(w, 2, CardTest::Count));
}

TEST(BookComputerBout, FillsTheSlotWithTwoEligibleBoxersInEachOthersWindow) {
  // Many seeds are tried because the pair is drawn at random, and the rules must hold for
  // whichever pair comes out.
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    World w = plainWorld();
    Random rng(seed);
    const BoutDraw d = bookComputerBout(w, rng, 1, 1, BookingRules::firstCard());
    ASSERT_EQ(d.outcome, BoutDraw::Outcome::Booked);
    const Boxer& red = w.boxer[w.redFighter[1]];
    const Boxer& blue = w.boxer[w.blueFighter[1]];
    EXPECT_NE(red.LicenseNo, blue.LicenseNo);
    const RankWindow win = opponentRankWindow(red);
    EXPECT_GE(blue.Ranking, win.lo);
    EXPECT_LE(blue.Ranking, win.hi);
    EXPECT_EQ(red.MatchBooked, 1);
    EXPECT_EQ(blue.MatchBooked, 1);
    // Blue gets what red's share leaves of 100, not a share looked up from his own side of the
    // table.
    EXPECT_EQ(red.NextFightPurse + blue.NextFightPurse, 100);
    EXPECT_EQ(red.NextFightPurse, purseShareByRankGap(blue.Ranking - red.Ranking));
    EXPECT_EQ(red.NextFightOpponent, blue.LicenseNo);
    EXPECT_EQ(blue.NextFightOpponent, red.LicenseNo);
    EXPECT_EQ(w.matchesBooked[1], 1);
  }
}

TEST(BookComputerBout, NobodyEligibleLeavesTheSlotEmptyWithoutDrawing) {
  World w = plainWorld();
  // Just under the bound of 60, so nobody can be drawn.
  for (Boxer& b : w.boxer) b.Energy = 59.5;
  // Two generators with one seed: if the call drew anything, their next numbers would differ.
  Random rng(7), untouched(7);
  const World before = w;
  const BoutDraw d = bookComputerBout(w, rng, 2, 6, BookingRules::monday());
  EXPECT_EQ(d.outcome, BoutDraw::Outcome::NoPair);
  EXPECT_EQ(w, before);
  EXPECT_EQ(rng.next(), untouched.next()) << "an impossible slot costs no draws";
}

TEST(BookComputerBout, AnEnergyOfExactlySixtyIsFitToBeDrawn) {
  // Everyone a shade below the bound but two neighbours standing on it.
  World w = plainWorld();
  for (Boxer& b : w.boxer) b.Energy = 59.9;
  w.boxer[30].Energy = 60;
  w.boxer[31].Energy = 60;
  Random rng(5);
  const BoutDraw d = bookComputerBout(w, rng, 1, 1, BookingRules::firstCard());
  ASSERT_EQ(d.outcome, BoutDraw::Outcome::Booked);
  // Either of the two may be drawn as red, so the pair is compared without regard to corners.
  EXPECT_EQ(std::set<int>({w.redFighter[1], w.blueFighter[1]}), std::set<int>({30, 31}));
}

TEST(BookComputerBout, EligibleBoxersTooFarApartMakeNoPair) {
  // Only rankings 1 and 50 are fit: neither lies in the other's window.
  World w = plainWorld();
  for (Boxer& b : w.boxer) b.Energy = 10;
  w.boxer[1].Energy = 100;
  w.boxer[50].Energy = 100;
  Random rng(3);
  EXPECT_EQ(bookComputerBout(w, rng, 1, 1, BookingRules::firstCard()).outcome, BoutDraw::Outcome::NoPair);
  // A red may have been tried before the search failed, so his slot and his booking flag must both
  // be back as they were.
  EXPECT_EQ(w.redFighter[1], noBoxer);
  EXPECT_EQ(w.blueFighter[1], noBoxer);
  EXPECT_EQ(w.boxer[1].MatchBooked, 0);
  EXPECT_EQ(w.boxer[50].MatchBooked, 0);
  EXPECT_EQ(w.matchesBooked[1], 0);
}

TEST(BookComputerBout, ChampionWithoutOpponentIsReleasedAndTheBoutStillMade) {
  // Rankings 2 to 5 are booked: a champion drawn red finds nobody and is let go.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    World w = plainWorld();
    // The champion's window is 1 to 5 and the other four are taken, so he can never be matched.
    // Licences 60 and 61 lie in each other's windows and make the only possible bout. Trying 30
    // seeds gives the champion many chances to be drawn first.
    for (int l = 2; l <= 5; ++l) w.boxer[l].MatchBooked = 1;
    for (int l = 6; l <= totalBoxers; ++l) w.boxer[l].Energy = 0;
    w.boxer[60].Energy = 100;
    w.boxer[61].Energy = 100;
    Random rng(seed);
    const BoutDraw d = bookComputerBout(w, rng, 1, 1, BookingRules::firstCard());
    ASSERT_EQ(d.outcome, BoutDraw::Outcome::Booked);
    // A red who finds nobody must lose the flag he was given, or he would count as booked without
    // a bout.
    EXPECT_EQ(w.boxer[1].MatchBooked, 0);
    EXPECT_EQ(std::set<int>({w.redFighter[1], w.blueFighter[1]}), std::set<int>({60, 61}));
  }
}

TEST(BookComputerBout, MondayNeedsAnUnhurtChin) {
  World w = plainWorld();
  for (Boxer& b : w.boxer) b.KOCondition = 99;
  w.boxer[30].KOCondition = 100;
  w.boxer[31].KOCondition = 100;
  Random rng(5);
  // Copied before the Monday booking, so the first-card rules meet the same boxers with a
  // KOCondition of 99 and still find a pair.
  World first = w;
  EXPECT_EQ(bookComputerBout(w, rng, 2, 6, BookingRules::monday()).outcome, BoutDraw::Outcome::Booked);
  EXPECT_EQ(std::set<int>({w.redFighter[6], w.blueFighter[6]}), std::set<int>({30, 31}));
  EXPECT_EQ(bookComputerBout(first, rng, 1, 1, BookingRules::firstCard()).outcome, BoutDraw::Outcome::Booked);
}

TEST(BookComputerBout, MondayOffersThePlayersBoxerAndResumesAfterARefusal) {
  World w = plainWorld();
  // Only licence 40 can be red; his only possible opponent is the player's 42.
  for (Boxer& b : w.boxer) b.Energy = 0;
  w.boxer[40].Energy = 100;
  w.boxer[42].PlayerStable = 1;
  w.boxer[42].Energy = 20;  // an offer tests no condition
  Random rng(11);
  const BookingRules rules = BookingRules::monday();
  // An offer is a half-made bout: red is already in his slot and flagged, while blue's corner, his
  // flag and the event's count wait for the answer. The gap of 42 - 40 gives red 70.
  BoutDraw d = bookComputerBout(w, rng, 2, 6, rules);
  ASSERT_EQ(d.outcome, BoutDraw::Outcome::Offer);
  EXPECT_EQ(d.red, 40);
  EXPECT_EQ(d.blue, 42);
  EXPECT_EQ(d.redShare, 70);
  EXPECT_EQ(w.redFighter[6], 40);
  EXPECT_EQ(w.boxer[40].MatchBooked, 1);
  EXPECT_EQ(w.boxer[42].MatchBooked, 0) << "not booked until he accepts";
  EXPECT_EQ(w.matchesBooked[2], 0);

  // Refusals count as failed draws; the offer comes back until he accepts.
  for (int i = 0; i < 20; ++i) {
    // The earlier result goes back in because it carries the red and the failed draws so far. Even
    // after twenty refusals that count must not reach opponentDrawsPerRed.
    d = resumeComputerBout(w, rng, 2, 6, rules, d);
    ASSERT_EQ(d.outcome, BoutDraw::Outcome::Offer);
    ASSERT_LT(d.failedDraws, opponentDrawsPerRed);
  }
  // Accepting means writing the bout with the offered share. Only now does the player's boxer get
  // his 30, his flag and a date, and the event its first bout.
  writeBout(w, 2, 6, d.red, d.blue, d.redShare, rules.record);
  EXPECT_EQ(w.blueFighter[6], 42);
  EXPECT_EQ(w.boxer[42].MatchBooked, 1);
  EXPECT_EQ(w.boxer[42].NextFightPurse, 30);
  EXPECT_EQ(w.boxer[42].NextFightDay, 25);
  EXPECT_EQ(w.matchesBooked[2], 1);
}

TEST(BookComputerBout, FirstCardNeverDrawsThePlayersBoxers) {
  World w = plainWorld();
  for (Boxer& b : w.boxer) b.Energy = 0;
  w.boxer[40].Energy = 100;
  w.boxer[42].Energy = 100;
  // Both are fit and 42 lies in 40's window, so the stable flag alone stands in the way.
  w.boxer[42].PlayerStable = 1;
  Random rng(11);
  EXPECT_EQ(bookComputerBout(w, rng, 1, 1, BookingRules::firstCard()).outcome, BoutDraw::Outcome::NoPair);
}

TEST(BookComputerBout, MondayClearsAStaleBookingFlag) {
  World w = plainWorld();
  for (Boxer& b : w.boxer) b.Energy = 0;
  w.boxer[40].Energy = 100;
  w.boxer[41].Energy = 100;
  w.boxer[41].MatchBooked = 1;  // flagged, but in no bout slot
  Random rng(2);
  World first = w;
  // Monday checks the flag against the bout slots, finds 41 in none of them and lets him be drawn.
  // The first card takes the flag at its word and is left with 40 alone.
  EXPECT_EQ(bookComputerBout(w, rng, 2, 6, BookingRules::monday()).outcome, BoutDraw::Outcome::Booked);
  EXPECT_EQ(bookComputerBout(first, rng, 1, 1, BookingRules::firstCard()).outcome, BoutDraw::Outcome::NoPair);
  // Flagged and really standing in a slot: stays booked, no pair.
  World v = plainWorld();
  for (Boxer& b : v.boxer) b.Energy = 0;
  v.boxer[40].Energy = 100;
  v.boxer[41].Energy = 100;
  v.boxer[41].MatchBooked = 1;
  // This slot belongs to another event than the one being booked, and it still makes the flag
  // genuine.
  v.redFighter[1] = 41;
  EXPECT_EQ(bookComputerBout(v, rng, 2, 6, BookingRules::monday()).outcome, BoutDraw::Outcome::NoPair);
}

TEST(BookComputerBout, SameSeedSameBout) {
  World a = plainWorld(), b = plainWorld();
  // Separate generators with one seed: sharing one would give the second world later draws.
  Random ra(99), rb(99);
  bookComputerBout(a, ra, 1, 1, BookingRules::firstCard());
  bookComputerBout(b, rb, 1, 1, BookingRules::firstCard());
  EXPECT_EQ(a, b);
}

// Five slots belong to each event, so the answer is (event - 1) * 5 + booked + 1: event 2 with 3
// bouts gives 5 + 3 + 1 = 9. For a full card the number runs on into the next event's slots, so a
// caller has to check for that before booking.
TEST(NextFreeBoutSlot, AfterTheEventsBookedBouts) {
  World w;
  EXPECT_EQ(nextFreeBoutSlot(w, 1), 1);
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 6);
  w.matchesBooked[2] = 3;
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 9);
  w.matchesBooked[3] = 1;
  EXPECT_EQ(nextFreeBoutSlot(w, 3), 12);
  w.matchesBooked[2] = 5;
  EXPECT_EQ(nextFreeBoutSlot(w, 2), 11) << "past the card: nothing left to book";
}

}  // namespace
}  // namespace gm
