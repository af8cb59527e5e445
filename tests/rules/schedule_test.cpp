#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/day.h"
#include "rules/schedule.h"
#include "../support/new_game.h"

namespace gm {
namespace {

const std::string cancelledNews =
    "Last night's boxing event was unfortunately cancelled due to an administrative error by the promoter.";

// A seeded new game moved on to the Saturday of its first event.
struct SaturdayOfFirstCard : testing::NewGame {
  SaturdayOfFirstCard() : NewGame(41) {
    EXPECT_EQ(firstCard(), 5);
    world.year = world.worldEvent[1].Year;
    world.month = world.worldEvent[1].Month;
    world.day = world.worldEvent[1].Day;
    world.dayText = "Saturday";
    handover.eventCancelled = true;
  }
};

TEST(ShiftEventQueue, EveryEventMovesDownAndANewEmptyFifthOpensFiveWeeksOn) {
  SaturdayOfFirstCard g;
  World& w = g.world;
  w.matchesBooked[2] = 3, w.cardRun[2] = 0;
  w.redFighter[6] = 40, w.blueFighter[6] = 41;
  w.redFighter[17] = 7, w.blueFighter[17] = 9;
  w.matchesBooked[4] = 2, w.cardRun[4] = 0;
  const World before = w;

  shiftEventQueue(w);

  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(w.worldEvent[e], before.worldEvent[e + 1]) << e;
    EXPECT_EQ(w.matchesBooked[e], before.matchesBooked[e + 1]) << e;
    EXPECT_EQ(w.cardRun[e], before.cardRun[e + 1]) << e;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(w.redFighter[firstBoutSlot(e) + i], before.redFighter[firstBoutSlot(e + 1) + i]);
      EXPECT_EQ(w.blueFighter[firstBoutSlot(e) + i], before.blueFighter[firstBoutSlot(e + 1) + i]);
    }
  }
  EXPECT_EQ(w.redFighter[1], 40);
  EXPECT_EQ(w.redFighter[12], 7);
  EXPECT_EQ(w.worldEvent[5], (EventDate{2015, 5, 23})) << "35 days after Saturday 18.4.2015";
  EXPECT_EQ(w.matchesBooked[5], 0);
  EXPECT_EQ(w.cardRun[5], 1);
  for (int b = 21; b <= 25; ++b) {
    EXPECT_EQ(w.redFighter[b], noBoxer);
    EXPECT_EQ(w.blueFighter[b], noBoxer);
  }
  // The boxers themselves are not touched: their next-fight dates move with their event.
  EXPECT_EQ(w.boxer, before.boxer);
  EXPECT_EQ(w.day, before.day);
}

TEST(ShiftEventQueue, TheNewFifthEventAcrossYearEndAndLeapFebruary) {
  struct Case {
    int year, month, day, isLeapYear;
    EventDate fifth;
  } cases[] = {
      {2015, 12, 26, 0, {2016, 1, 30}},
      {2016, 1, 30, 1, {2016, 3, 5}},  // 29 days counted in February
      {2017, 1, 28, 0, {2017, 3, 4}},
  };
  for (const Case& c : cases) {
    World w;
    w.year = c.year, w.month = c.month, w.day = c.day, w.isLeapYear = c.isLeapYear;
    shiftEventQueue(w);
    EXPECT_EQ(w.worldEvent[5], c.fifth) << c.day << "." << c.month << "." << c.year;
  }
}

struct Freed {
  int licence;
  int fightsBooked;  // before the cancellation
};

// The card's boxers, corner by corner, before anything changes.
std::vector<Freed> cardBoxers(const World& w) {
  std::vector<Freed> out;
  for (int b = 1; b <= 5; ++b)
    for (int l : {w.redFighter[b], w.blueFighter[b]})
      if (l != noBoxer) out.push_back({l, w.boxer[l].FightsBooked});
  return out;
}

void expectFreed(const World& w, const std::vector<Freed>& freed) {
  for (const Freed& f : freed) {
    const Boxer& b = w.boxer[f.licence];
    SCOPED_TRACE(f.licence);
    EXPECT_EQ(b.MatchBooked, 0);
    EXPECT_EQ(b.NextFightPurse, 0);
    EXPECT_EQ(b.NextFightOpponent, noBoxer);
    EXPECT_EQ(b.NextFightDay, 0);
    EXPECT_EQ(b.NextFightMonth, 0);
    EXPECT_EQ(b.NextFightYear, 0);
    EXPECT_EQ(b.FightsBooked, std::max(0, f.fightsBooked - 1));
    EXPECT_EQ(b.ContractExpiring, 0);
  }
}

// An empty corner in each of the ten places, and a card without any bout:
// every filled corner is freed, the empty ones are skipped, the queue shifts.
TEST(CancelEvent, AnEmptyCornerInEveryPosition) {
  for (int corner = 0; corner <= 10; ++corner) {
    SCOPED_TRACE(corner);
    SaturdayOfFirstCard g;
    World& w = g.world;
    const EventDate second = w.worldEvent[2];
    if (corner < 10) {
      // Corner 0..9: slot 1 red, slot 1 blue, slot 2 red, ...
      const int slot = corner / 2 + 1;
      int& place = corner % 2 ? w.blueFighter[slot] : w.redFighter[slot];
      const int left = place;
      place = noBoxer;
      clearNextFight(w.boxer[left]);
    } else {
      for (int b = 1; b <= 5; ++b) {
        clearNextFight(w.boxer[w.redFighter[b]]);
        clearNextFight(w.boxer[w.blueFighter[b]]);
        w.redFighter[b] = w.blueFighter[b] = noBoxer;
      }
    }
    const auto freed = cardBoxers(w);
    const auto boxersBefore = w.boxer;
    News news;
    // Called off as the daily update calls it, which clears the flag; the
    // date step and the recount that follow touch neither boxers nor events.
    g.handover.eventCancelled = DayOfWork().begin(w, g.handover.eventCancelled, news);

    EXPECT_EQ(news, News{cancelledNews});
    expectFreed(w, freed);
    EXPECT_FALSE(g.handover.eventCancelled);
    EXPECT_EQ(w.worldEvent[1], second) << "the next Saturday is now first";
    EXPECT_EQ(w.worldEvent[5], (EventDate{2015, 5, 23}));
    for (int b = 1; b <= 5; ++b) {
      EXPECT_EQ(w.redFighter[b], noBoxer) << "event slot 2 was empty";
      EXPECT_EQ(w.blueFighter[b], noBoxer);
    }
    for (const Boxer& b : w.boxer) EXPECT_EQ(b.MatchBooked, 0) << b.LicenseNo;
    if (corner == 10) {
      EXPECT_EQ(w.boxer, boxersBefore) << "a card without bouts touches no boxer";
    }
  }
}

TEST(CancelEvent, AFinalFightRunsAgainAFreeAgentStaysFreeAndTheCountNeverGoesBelowZero) {
  SaturdayOfFirstCard g;
  World& w = g.world;
  Boxer& final = w.boxer[w.redFighter[1]];
  final.ContractExpired = 0, final.ContractExpiring = 1;
  final.PromiseFights = 3, final.FightsBooked = 3;
  // Released from his contract since the booking: nothing booked under it.
  Boxer& released = w.boxer[w.blueFighter[1]];
  clearContract(released);
  Boxer& freeAgent = w.boxer[w.redFighter[2]];
  freeAgent.ContractExpired = 1, freeAgent.ContractExpiring = 0, freeAgent.FightsBooked = 1;

  News news;
  cancelEvent(w, news);

  EXPECT_EQ(final.ContractExpired, 0);
  EXPECT_EQ(final.ContractExpiring, 0) << "final fight booked becomes contract running";
  EXPECT_EQ(final.FightsBooked, 2) << "so his next booking is again his final one";
  EXPECT_EQ(released.FightsBooked, 0);
  EXPECT_EQ(released.ContractExpired, 1);
  EXPECT_EQ(freeAgent.ContractExpired, 1);
  EXPECT_EQ(freeAgent.ContractExpiring, 0);
  EXPECT_EQ(freeAgent.FightsBooked, 0);
}

TEST(CancelEvent, ACornerHoldingNoLicenceNumberIsReportedAndSkipped) {
  SaturdayOfFirstCard g;
  World& w = g.world;
  w.redFighter[3] = 0;
  w.blueFighter[4] = 150;
  ::testing::internal::CaptureStderr();
  News news;
  cancelEvent(w, news);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("bout slot 3 holds 0"), std::string::npos) << err;
  EXPECT_NE(err.find("bout slot 4 holds 150"), std::string::npos) << err;
  EXPECT_EQ(w.worldEvent[5], (EventDate{2015, 5, 23}));
}

TEST(RecountBoxersOnContract, ComputerManagersContractsOnly) {
  testing::NewGame g(7);
  World& w = g.world;
  w.boxersOnContract = 0;
  recountBoxersOnContract(w);
  EXPECT_EQ(w.boxersOnContract, 85);

  g.sign(3);  // the player's boxers are not counted
  w.boxer[96].ContractExpired = 0, w.boxer[96].ContractExpiring = 1;  // final fight booked counts
  w.boxer[10].ContractExpired = 1, w.boxer[10].ContractExpiring = 1;  // an ended contract does not
  w.boxer[97].ContractExpired = 0, w.boxer[97].PlayerStable = 333;    // a former stable boxer signed again does
  recountBoxersOnContract(w);
  EXPECT_EQ(w.boxersOnContract, 85 - 1 + 1 - 1 + 1);
}

}  // namespace
}  // namespace gm
