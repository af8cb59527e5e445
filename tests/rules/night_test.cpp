/*
 * Tests a fight night in three layers: the check that a bout of tonight's card can be fought, the
 * settling of one finished bout, and the run of the whole card. runNight checks the corners, asks
 * a supplied fight function for each result, settles it before going on, and finally shifts the
 * calendar so the next event becomes the first. The same fault texts serve all three layers. A
 * card found faulty before its first bout is left untouched for cancelling, while a night already
 * under way is closed where it stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/fixtures.h"
#include "../support/new_game.h"
#include "bout_fixture.h"
#include "engine/random.h"
#include "fight/bout.h"
#include "rules/bookkeeping.h"
#include "rules/bout_history.h"
#include "rules/night.h"

namespace gm {
namespace {

// ---- the one check of a bout of tonight's card ----

TEST(TonightsBout, EachFaultHasItsOwnWords) {
  testing::BoutWorld bw;
  World& w = bw.w;
  // Slot n holds boxers 2n + 1 and 2n + 2, so slot 2 is 5 against 6 and slot 5 is 11 against 12.
  // Slot 6 is filled too, so bout 6 is refused for lying outside tonight's five and not for an
  // empty corner.
  for (int slot = 1; slot <= 6; ++slot) bw.book(2 * slot + 1, 2 * slot + 2, slot);
  struct Case {
    const char* what;
    int bout;
    int red, blue;  // written into the bout's slot first, unless 0
    std::string fault;
  };
  const Case cases[] = {
      {"before the first", 0, 0, 0, "bout 0 is not a bout of tonight's card"},
      {"the first", 1, 0, 0, ""},
      {"the last", 5, 0, 0, ""},
      {"the next event's first", 6, 0, 0, "bout 6 is not a bout of tonight's card"},
      {"the last slot of all", 26, 0, 0, "bout 26 is not a bout of tonight's card"},
      {"empty red", 2, noBoxer, 6, "bout slot 2 has an empty corner (red 999, blue 6)"},
      {"empty blue", 3, 7, noBoxer, "bout slot 3 has an empty corner (red 7, blue 999)"},
      {"both empty", 4, noBoxer, noBoxer, "bout slot 4 has an empty corner (red 999, blue 999)"},
      {"no licence at all", 4, -3, 10, "bout slot 4 has an empty corner (red -3, blue 10)"},
      {"one boxer twice", 5, 11, 11, "bout slot 5 holds boxer 11 in both corners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case keeps one case's broken slot out of the next.
    World v = w;
    // Red alone decides whether the slot is rewritten, and then both corners are, so a case must
    // give both numbers.
    if (c.red != 0) v.redFighter[c.bout] = c.red, v.blueFighter[c.bout] = c.blue;
    EXPECT_EQ(tonightsBoutFault(v, c.bout), c.fault);
    const TonightsBout b = tonightsBout(v, c.bout);
    EXPECT_EQ(b.fault, c.fault);
    EXPECT_EQ(b.ok(), c.fault.empty());
    // On a fault both corners come back as noBoxer, even the one that was filled: with red empty
    // in slot 2, blue is reported as 999 and not 6.
    EXPECT_EQ(b.red, b.ok() ? v.redFighter[c.bout] : noBoxer);
    EXPECT_EQ(b.blue, b.ok() ? v.blueFighter[c.bout] : noBoxer);
  }
}

TEST(TonightsBout, EmptyCornersAndTheSameBoxerTwiceAreRefused) {
  World w;
  for (int i = 1; i <= totalBoxers; ++i) w.boxer[i] = test::boxerWithAll(10, "F", std::to_string(i), i);
  Random rng(1);
  // The blue corner is still at its default, which counts as empty.
  w.redFighter[1] = 5;
  EXPECT_NE(tonightsBoutFault(w, 1).find("empty corner"), std::string::npos);
  EXPECT_FALSE(tonightsBout(w, 1).ok());
  w.blueFighter[1] = 5;
  EXPECT_NE(tonightsBoutFault(w, 1).find("both corners"), std::string::npos);
  EXPECT_FALSE(tonightsBout(w, 1).ok());
  EXPECT_NE(tonightsBoutFault(w, 26), "");
  w.blueFighter[1] = 6;
  EXPECT_EQ(tonightsBoutFault(w, 1), "");
  const TonightsBout b = tonightsBout(w, 1);
  ASSERT_TRUE(b.ok());
  // Fought as the fight scene fights it: on the game date.
  BoutOptions o;
  // The date has to be passed in for the history to carry it. A fresh World starts on day 12 in
  // 2015, as checked below.
  o.day = w.day, o.month = w.month, o.year = w.year;
  simulateBout(w.boxer[b.red], w.boxer[b.blue], rng, o);
  EXPECT_NE(w.boxer[5].History[1].Opponent, "-");
  EXPECT_EQ(w.boxer[5].History[1].Day, 12);
  EXPECT_EQ(w.boxer[6].History[1].Year, 2015);
  // Boxer 7 had no part in the bout, so his first history entry keeps the "-" of an unused one.
  EXPECT_EQ(w.boxer[7].History[1].Opponent, "-");
}

// Events are numbered 1 to 5; any other number falls back to the first instead of failing.
TEST(TonightsBout, TheEventShownIsTheOneNamedOrTheFirst) {
  for (int e : {1, 2, 5}) EXPECT_EQ(tonightsEvent(e), e);
  for (int e : {0, -1, 6, 999}) EXPECT_EQ(tonightsEvent(e), 1) << e;
}

// ---- the settling of a bout ----

using SettleBout = testing::BoutFixture;

TEST_F(SettleBout, UnmarksBothBoxersThenKeepsTheBooks) {
  book(20, 30);
  // Conditions start at assorted values, including 0 and 99, so a return to exactly 100 cannot be
  // a small top-up. Energy is set as well because settling must leave it alone.
  b(20).KOCondition = 12, b(20).CutCondition = 40.5, b(20).BruiseCondition = 0, b(20).Energy = 33.25;
  b(30).KOCondition = 99, b(30).CutCondition = 1, b(30).BruiseCondition = 70, b(30).Energy = 8;
  // A winner of 2 means the blue corner, here boxer 30, which makes the result an upset over boxer
  // 20.
  result.matchWinner = 2, result.winType = "KO";
  settleBout(w, 1, result, snapshot, news);
  for (int l : {20, 30}) {
    SCOPED_TRACE(l);
    EXPECT_EQ(b(l).KOCondition, 100);
    EXPECT_EQ(b(l).CutCondition, 100);
    EXPECT_EQ(b(l).BruiseCondition, 100);
    EXPECT_EQ(b(l).MatchBooked, 0);
    EXPECT_EQ(b(l).ContractPurse, l == 20 ? 60 : 40);
  }
  EXPECT_EQ(b(20).Energy, 33.25);
  EXPECT_EQ(b(30).Wins, 1);
  EXPECT_EQ(b(20).Losses, 1);
  EXPECT_EQ(b(30).Ranking, 20) << "the upset moves the winner up";
}

TEST_F(SettleBout, ABoutThatCannotBeFoughtChangesNothingAndSaysSoOnce) {
  book(20, 30, 2);
  // Settling would raise this to 100. That it stays 12 shows the check comes before the first
  // write.
  b(20).KOCondition = 12;
  result.matchWinner = 1, result.winType = "KO";
  struct Case {
    int bout, red, blue;
    std::string fault;
  };
  const Case cases[] = {
      {2, 20, noBoxer, "bout slot 2 has an empty corner (red 20, blue 999)"},
      {2, 20, 20, "bout slot 2 holds boxer 20 in both corners"},
      {6, 20, 30, "bout 6 is not a bout of tonight's card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    w.redFighter[c.bout] = c.red, w.blueFighter[c.bout] = c.blue;
    // Taken after the fault is planted, so the comparison below covers only what settleBout does.
    const World before = w;
    ::testing::internal::CaptureStderr();
    settleBout(w, c.bout, result, snapshot, news);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // An exact match also catches the message being printed twice.
    EXPECT_EQ(err, "bout bookkeeping skipped: " + c.fault + "\n");
    EXPECT_TRUE(w == before);
    EXPECT_TRUE(news.empty());
  }
}

// ---- a whole night at once ----

// A seeded new game on the Saturday of its first card, and fights whose
// outcomes are drawn from their own generator; each fight writes the
// histories as the fight engine does and is remembered as it was asked for.
class RunNight : public ::testing::Test {
 protected:
  // One request for a fight. The snapshot is held by value because the fight function receives it
  // only as a reference.
  struct Asked {
    int red, blue;
    BoutSnapshot snapshot;
  };

  void SetUp() override {
    // The night tests need a full card; with fewer bouts their counts and slot numbers would mean
    // nothing.
    ASSERT_EQ(g.firstCard(), 5);
    World& w = g.world;
    w.day = w.worldEvent[1].Day, w.month = w.worldEvent[1].Month, w.year = w.worldEvent[1].Year;
    w.dayText = "Saturday";
  }

  // The returned function captures the fixture, so it must not outlive it. Separate calls share
  // asked, outcomes and onFight, so bout numbering carries on from one run to the next within a
  // test.
  BoutFight fight() {
    return [this](Boxer& red, Boxer& blue, const BoutSnapshot& s) {
      asked.push_back({red.LicenseNo, blue.LicenseNo, s});
      // The request is recorded first, so the number passed on counts from 1 and includes this
      // bout.
      if (onFight) onFight(static_cast<int>(asked.size()));
      const char* types[] = {"KO", "TKO", "Cut", "Pts"};
      BoutResult r;
      r.matchWinner = outcomes.range(0, 2);
      // A winner of 0 is a draw, which can only go to the cards; a win takes one of the four types
      // at random.
      r.winType = r.matchWinner == 0 ? "Pts" : types[outcomes.range(0, 3)];
      r.fightRound = outcomes.range(1, 10);
      // Leaves damage behind, so that the conditions of 100 after the night show that settling
      // took place.
      red.KOCondition = 20, blue.CutCondition = 30;
      pushBoutHistory(red, blue, r, g.world.day, g.world.month, g.world.year);
      return r;
    };
  }

  testing::NewGame g{77};
  Random outcomes{9};
  std::vector<Asked> asked;
  std::function<void(int)> onFight;  // called as the fight of the nth bout of the run begins
  News news;
};

TEST_F(RunNight, FightsTheFiveBoutsInCardOrderSettlesEachAndShiftsOnce) {
  World& w = g.world;
  const World before = w;
  std::vector<BoutSnapshot> snapshots;
  // The run starts at bout 1, so the nth fight is also card slot n.
  onFight = [&](int n) {
    // Each bout's snapshot is taken just before it, after the bouts before it were settled.
    snapshots.push_back(boutSnapshot(w, n));
  };
  const NightRun run = runNight(w, fight(), news);
  EXPECT_EQ(run.end, NightStep::CloseNight);
  EXPECT_EQ(run.fought, 5);
  EXPECT_EQ(run.fault, "");
  ASSERT_EQ(asked.size(), 5u);
  for (int bout = 1; bout <= 5; ++bout) {
    SCOPED_TRACE(bout);
    const Asked& a = asked[bout - 1];
    EXPECT_EQ(a.red, before.redFighter[bout]);
    EXPECT_EQ(a.blue, before.blueFighter[bout]);
    EXPECT_EQ(a.snapshot, snapshots[bout - 1]);
    for (int l : {a.red, a.blue}) {
      const Boxer& b = w.boxer[l];
      const Boxer& was = before.boxer[l];
      // Exactly one more bout each: a result settled twice or not at all would break the sum.
      EXPECT_EQ(b.Wins + b.Losses + b.Draws, was.Wins + was.Losses + was.Draws + 1) << l;
      EXPECT_EQ(b.MatchBooked, 0) << l;
      EXPECT_EQ(b.KOCondition, 100) << l;
      EXPECT_EQ(b.CutCondition, 100) << l;
    }
  }
  EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]) << "one shift";
  EXPECT_EQ(w.worldEvent[4], before.worldEvent[5]);
  // An event owns five slots, so a shift by one event brings slot 6 to slot 1.
  EXPECT_EQ(w.redFighter[1], before.redFighter[6]);
  EXPECT_FALSE(news.empty()) << "a new game's first bouts set world records";
}

TEST_F(RunNight, ACardWithAnEmptyCornerIsLeftToBeCalledOff) {
  // A gap in slot 3 or 5 stops the night just as one in slot 1 does, so the whole card is checked
  // before the first fight.
  for (int slot : {1, 3, 5}) {
    SCOPED_TRACE(slot);
    World& w = g.world;
    const int kept = w.blueFighter[slot];
    w.blueFighter[slot] = noBoxer;
    const World before = w;
    const NightRun run = runNight(w, fight(), news);
    EXPECT_EQ(run.end, NightStep::Cancel);
    EXPECT_EQ(run.fought, 0);
    EXPECT_EQ(run.fault, tonightsBoutFault(before, slot));
    EXPECT_TRUE(w == before) << "nothing written: not even the shift";
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(news.empty());
    // Puts the corner back, so the next round has a single gap.
    w.blueFighter[slot] = kept;
  }
}

TEST_F(RunNight, ALaterEmptyCornerEndsTheNightWhereItStands) {
  World& w = g.world;
  const World before = w;
  // The fight of bout 2 leaves bout 4 without its red corner.
  onFight = [&](int n) {
    if (n == 2) w.redFighter[4] = noBoxer;
  };
  const NightRun run = runNight(w, fight(), news);
  // Bout 3 has both its boxers, but the gap in bout 4 is found before it starts, so the night ends
  // after two. Having begun, it is closed with a shift, where a faulty card at the start is not.
  EXPECT_EQ(run.end, NightStep::Abandon);
  EXPECT_EQ(run.fought, 2);
  EXPECT_EQ(run.fault, "bout slot 4 has an empty corner (red 999, blue " + std::to_string(before.blueFighter[4]) + ")");
  for (int bout = 1; bout <= 5; ++bout) {
    const Boxer& b = w.boxer[before.blueFighter[bout]];
    // Only the blue corners are looked at: those of bouts 1 and 2 are free again, the rest keep
    // their booking.
    EXPECT_EQ(b.MatchBooked, bout <= 2 ? 0 : before.boxer[b.LicenseNo].MatchBooked) << bout;
  }
  EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]) << "closed: one shift";
}

TEST_F(RunNight, FromALaterBoutOnlyTheRestIsFought) {
  World& w = g.world;
  const World before = w;
  NightRun run = runNight(w, fight(), news, 4);
  EXPECT_EQ(run.end, NightStep::CloseNight);
  EXPECT_EQ(run.fought, 2);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].red, before.redFighter[4]);
  EXPECT_EQ(asked[1].blue, before.blueFighter[5]);
  EXPECT_EQ(w.worldEvent[1], before.worldEvent[2]);

  // Past the fifth: nothing left but the close. Before it, an empty corner
  // anywhere later abandons the night unfought.
  World closing = before;
  // Starting past the last bout asks for no fight but still closes the night and shifts the
  // events.
  EXPECT_EQ(runNight(closing, fight(), news, 6).fought, 0);
  EXPECT_EQ(closing.worldEvent[1], before.worldEvent[2]);
  World later = before;
  later.redFighter[5] = noBoxer;
  run = runNight(later, fight(), news, 3);
  // The same kind of gap gives Cancel when starting from bout 1; starting from bout 3 means the
  // night is under way, so it is abandoned and shifted.
  EXPECT_EQ(run.end, NightStep::Abandon);
  EXPECT_EQ(run.fought, 0);
  EXPECT_EQ(later.worldEvent[1], before.worldEvent[2]);
  // Still the two fights of the first run, so neither later run asked for one.
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace gm
