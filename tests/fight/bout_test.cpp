/*
 * Drives whole bouts frame by frame and checks the clock, the outcome, the boxers' condition and
 * the events queued on the way. A test builds two boxers and a seeded Random, hands them to Bout,
 * calls frame() until over(), and collects the output with takeEvents(). Unseen bouts run straight
 * through; watched ones stop until the caller reports a message or count second done, or answers a
 * panel, which Viewer does on its own. Bout writes condition and history into the boxers it was
 * given, so they are read after the bout and have to outlive it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fight/bout.h"
#include "fixtures.h"
#include "model/world.h"

namespace gm {
namespace {

using test::boxerWithAll;
using test::randomBoxer;
using test::untouchable;

// Counts the events that currently hold the alternative T; holds_alternative gives a bool, which
// adds 0 or 1.
template <typename T>
int countOf(const std::vector<BoutEvent>& events) {
  int n = 0;
  for (const auto& e : events) n += std::holds_alternative<T>(e);
  return n;
}

// Plays a watched bout as a patient viewer: every message is read at once,
// every count second runs out, the player picks `pick` and leaves his corner.
struct Viewer {
  Tactic pick = Tactic::Inside;
  bool workCorner = false;  // spend the rest on sponges instead of returning at once
  std::vector<BoutEvent> all;
  std::vector<CommentaryMessage> messages;

  // The frame cap turns a bout that never ends into a failed check instead of a hang, so callers
  // still have to test bout.over() afterwards.
  void run(Bout& bout, int maxFrames = 200000) {
    for (int i = 0; i < maxFrames && !bout.over(); ++i) {
      bout.frame();
      step(bout);
    }
  }
  // Answers whatever the bout is waiting for. An accepted tactic or corner action can queue
  // further events, so the outer loop takes another batch until no answer is accepted; otherwise a
  // refreshed corner panel would wait for the next frame.
  void step(Bout& bout) {
    for (bool more = true; more;) {
      more = false;
      for (auto& e : bout.takeEvents()) {
        if (auto* c = std::get_if<CommentaryEvent>(&e)) {
          messages.push_back(c->message);
          bout.commentaryDone();
        }
        if (std::holds_alternative<CountEvent>(e)) bout.countSecondDone();
        if (auto* p = std::get_if<TacticsPanelEvent>(&e); p && p->shown) more |= bout.chooseTactic(pick);
        if (std::holds_alternative<CornerPanelEvent>(e)) {
          more |= workCorner ? bout.cornerAction(CornerAction::Sponge) : bout.returnToFight();
        }
        // The event is moved away last, because c and p above point into it.
        all.push_back(std::move(e));
      }
    }
  }
  // Compares whole lines, so punctuation and trailing spaces count. Lines beyond lineCount are not
  // looked at.
  bool said(const std::string& line) const {
    for (const auto& m : messages)
      for (int i = 0; i < m.lineCount; ++i)
        if (m.lines[i] == line) return true;
    return false;
  }
};

TEST(BoutStatistics, ThousandsOfRandomBoutsKeepTheRules) {
  // One generator makes the boxers and runs the bouts, so bout i depends on the draws of all the
  // bouts before it and can't be replayed alone from this seed.
  Random rng(20150412);
  std::map<std::string, int> endings;
  for (int i = 0; i < 4000; ++i) {
    Boxer red = randomBoxer(rng, 1), blue = randomBoxer(rng, 2);
    // Bouts 3, 7, 11 and so on, 1000 of the 4000, start with Energy between 20 and 100.
    if (i % 4 == 3) {  // some come in tired
      red.Energy = rng.range(20, 100);
      blue.Energy = rng.range(20, 100);
    }
    Bout bout(red, blue, rng);
    int frames = 0;
    while (!bout.over() && frames < 10000) {
      bout.frame();
      ++frames;
      ASSERT_TRUE(bout.fightRound() >= 1 && bout.fightRound() <= 10);
    }
    // The loop also stops at 10000 frames, so this tells a finished bout from one that got stuck.
    ASSERT_TRUE(bout.over()) << "bout " << i << " did not end";
    const BoutResult& r = bout.result();
    ++endings[r.winType];
    ASSERT_TRUE(r.winType == "KO" || r.winType == "TKO" || r.winType == "Cut" || r.winType == "Pts") << r.winType;
    ASSERT_LE(r.fightRound, 10);
    // A decision needs the full distance and is timed at exactly 3:00 of round 10. A stoppage
    // needs a winner, and its clock may run up to 30 seconds past 3:00, since a count can carry it
    // beyond the bell.
    if (r.winType == "Pts") {
      EXPECT_EQ(r.fightRound, 10);
      EXPECT_EQ(r.roundMins, 3);
      EXPECT_EQ(r.roundSecs, 0);
    } else {
      EXPECT_NE(r.matchWinner, 0) << "a draw by " << r.winType;
      EXPECT_LE(r.roundMins * 60 + r.roundSecs, 3 * 60 + 30);
    }
    for (const Boxer* b : {&red, &blue}) {
      // Energy bottoms out at 1, not 0, and KOCondition alone may go negative, down to -100.
      EXPECT_GE(b->Energy, 1);
      EXPECT_LE(b->Energy, 100);
      EXPECT_GE(b->KOCondition, -100);
      EXPECT_LE(b->KOCondition, 100);
      EXPECT_GE(b->BruiseCondition, 0);
      EXPECT_LE(b->BruiseCondition, 100);
      EXPECT_GE(b->CutCondition, 0);
      EXPECT_LE(b->CutCondition, 100);
    }
    if (r.matchWinner != 0) {
      const Boxer& loser = r.matchWinner == 1 ? blue : red;
      const Boxer& winner = r.matchWinner == 1 ? red : blue;
      EXPECT_EQ(r.winningFighter, winner.LicenseNo);
      EXPECT_EQ(r.losingFighter, loser.LicenseNo);
      // A cut ends the bout only when CutCondition has reached exactly 0, while a knockout needs a
      // KOCondition below 33.
      if (r.winType == "Cut") {
        EXPECT_EQ(loser.CutCondition, 0);
      }
      if (r.winType == "KO") {
        EXPECT_LT(loser.KOCondition, 33);
      }
      // Entry 1 is the newest in a boxer's history, so it describes the bout that has just ended.
      EXPECT_EQ(winner.History[1].WinLoss, "Win");
      EXPECT_EQ(loser.History[1].WinLoss, "Loss");
    } else {
      EXPECT_EQ(red.History[1].WinLoss, "Draw");
      EXPECT_EQ(blue.History[1].WinLoss, "Draw");
    }
    EXPECT_EQ(red.History[1].ResultType, r.winType);
    EXPECT_EQ(red.History[1].Round, r.fightRound);
  }
  // Every way of ending a bout happens among this many.
  for (const char* w : {"KO", "TKO", "Cut", "Pts"}) EXPECT_GT(endings[w], 0) << w;
}

// State of a bout after a frame, for comparing two runs. The defaulted operator== compares the
// doubles exactly, so even a rounding difference between the runs shows up.
struct Snapshot {
  FightState state;
  int round, mins, secs, attacker;
  double re, rk, rb, rc, be, bk, bb, bc;
  CornerTally red, blue;
  bool operator==(const Snapshot&) const = default;
};

// The braces fill Snapshot by position: a field added or moved there has to be added or moved here
// too, or values of the same type would land in the wrong member unnoticed.
Snapshot snap(Bout& b) {
  const Boxer &r = b.boxer(1), &u = b.boxer(2);
  return {b.state(), b.fightRound(), b.roundMins(), b.roundSecs(), b.attackerCorner(),
          r.Energy, r.KOCondition, r.BruiseCondition, r.CutCondition,
          u.Energy, u.KOCondition, u.BruiseCondition, u.CutCondition, b.tally(1), b.tally(2)};
}

TEST(BoutStatistics, TheSameSeedGivesTheSameBoutExchangeForExchange) {
  Random make(99);
  for (int i = 0; i < 50; ++i) {
    const Boxer red = randomBoxer(make, 1), blue = randomBoxer(make, 2);
    // Both runs need their own copies, because a bout changes its boxers; running the second on
    // used boxers would start it from a different condition.
    Boxer r1 = red, b1 = blue, r2 = red, b2 = blue;
    // Two generators with equal seeds, 1007 for i = 7, rather than a shared one: the bouts advance
    // in turn and would otherwise take each other's draws.
    Random g1(1000 + i), g2(1000 + i);
    Bout one(r1, b1, g1), two(r2, b2, g2);
    // Going on while either bout is unfinished means that one ending early is compared with the
    // other still running.
    while (!one.over() || !two.over()) {
      one.frame();
      two.frame();
      ASSERT_EQ(snap(one), snap(two)) << "bout " << i << " frame " << one.framesRun();
    }
    EXPECT_EQ(one.result(), two.result());
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(b1, b2);
  }
}

TEST(BoutFixtures, TheStrongestKnocksOutTheWeakestInRoundOneFromEitherCorner) {
  for (int seed = 1; seed <= 40; ++seed) {
    for (int strongCorner : {1, 2}) {
      Boxer strong = boxerWithAll(20, "Iron", "Strong", 11), weak = boxerWithAll(1, "Paper", "Weak", 12);
      Random rng(seed);
      // Swapping the arguments puts the strong boxer in corner 2. The expected matchWinner then
      // follows the corner, while winningFighter stays 11 because it is a licence number.
      const BoutResult r = strongCorner == 1 ? simulateBout(strong, weak, rng) : simulateBout(weak, strong, rng);
      EXPECT_EQ(r.winType, "KO") << seed;
      EXPECT_EQ(r.matchWinner, strongCorner) << seed;
      EXPECT_EQ(r.fightRound, 1) << seed;
      EXPECT_EQ(r.winningFighter, 11);
      // Exchanges start every 4 seconds and the count adds ten.
      EXPECT_EQ((r.roundMins * 60 + r.roundSecs) % 4, 2) << seed;
      EXPECT_EQ(weak.History[1].WinLoss, "Loss");
      EXPECT_EQ(weak.History[1].Opponent, "Iron Strong");
    }
  }
}

TEST(BoutFixtures, BoxersWhoCannotHurtEachOtherGoTheDistanceIn451Frames) {
  for (int seed = 1; seed <= 20; ++seed) {
    Boxer red = untouchable("Slipper", 1), blue = untouchable("Dodger", 2);
    Random rng(seed);
    Bout bout(red, blue, rng);
    while (!bout.over()) bout.frame();
    // A round of 180 seconds holds 45 exchanges of 4 seconds, so ten rounds take 450 frames, and
    // one more frame ends the bout.
    EXPECT_EQ(bout.framesRun(), 451) << seed;
    const BoutResult& r = bout.result();
    EXPECT_EQ(r.winType, "Pts");
    EXPECT_EQ(r.fightRound, 10);
    EXPECT_EQ(r.roundMins, 3);
    EXPECT_EQ(r.roundSecs, 0);
    EXPECT_DOUBLE_EQ(red.KOCondition, 100);
    EXPECT_DOUBLE_EQ(blue.CutCondition, 100);
    // Seconds below ten are stored as two-character text, so a bare 0 would not compare equal
    // here.
    EXPECT_EQ(red.History[1].Secs, NumberOrText(std::string("00")));
  }
}

TEST(BoutFixtures, AFighterBringsHisOwnConditionIntoTheBout) {
  Boxer red = untouchable("Slipper", 1), blue = untouchable("Dodger", 2);
  red.Energy = 70;
  Random rng(5);
  Bout bout(red, blue, rng);
  bout.frame();
  // The loss is in proportion: 20 * 70 / 100 = 14. Blue's Footwork stays at 20, which shows that
  // red's Energy touches his own stats only.
  EXPECT_EQ(bout.stats(1).Footwork, 14);  // 20 at Energy 70
  EXPECT_EQ(bout.stats(2).Footwork, 20);
}

TEST(BoutPairs, TheSameBoxerTwiceIsRefused) {
  World w;
  // Boxers are numbered from 1, so the loop runs up to and including totalBoxers.
  for (int i = 1; i <= totalBoxers; ++i) w.boxer[i] = boxerWithAll(10, "F", std::to_string(i), i);
  Random rng(1);
  Boxer& same = w.boxer[9];
  Bout self(same, same, rng);
  // A refused bout is over from construction, so the usual loop on over() ends without running a
  // frame. Calling frame() anyway leaves the history untouched, and simulateBout reports "-" as
  // the way of winning.
  EXPECT_TRUE(self.refused());
  EXPECT_TRUE(self.over());
  self.frame();
  EXPECT_EQ(same.History[1].Opponent, "-");
  EXPECT_EQ(simulateBout(same, same, rng).winType, "-");
}

TEST(BoutEvents, AnUnseenBoutBuildsNoCommentary) {
  Random make(3);
  for (int i = 0; i < 200; ++i) {
    Boxer red = randomBoxer(make, 1), blue = randomBoxer(make, 2);
    red.PlayerStable = 1;  // an unseen bout leaves even the player's corner to the computer
    Bout bout(red, blue, make);
    std::vector<BoutEvent> all;
    while (!bout.over()) {
      bout.frame();
      for (auto& e : bout.takeEvents()) all.push_back(std::move(e));
    }
    EXPECT_EQ(countOf<CommentaryEvent>(all), 0);
    EXPECT_EQ(countOf<ConditionWordsEvent>(all), 0);
    EXPECT_EQ(countOf<TacticsPanelEvent>(all), 0);
    EXPECT_EQ(countOf<CornerPanelEvent>(all), 0);
    EXPECT_EQ(countOf<FightFactEvent>(all), 1);
    EXPECT_EQ(countOf<BoutEndEvent>(all), 1);
    // There is no RoundEvent for round 1: a bout that ends in round 4 gives three of them.
    EXPECT_EQ(countOf<RoundEvent>(all), bout.result().fightRound - 1);
    // Asserted rather than expected, because std::get on the next line throws if the event is of
    // another kind.
    ASSERT_TRUE(std::holds_alternative<ViewEvent>(all.front()));
    EXPECT_FALSE(std::get<ViewEvent>(all.front()).watched);
    const auto& fact = *std::find_if(all.begin(), all.end(), [](auto& e) { return std::holds_alternative<FightFactEvent>(e); });
    EXPECT_GE(std::get<FightFactEvent>(fact).number, 1);
    EXPECT_LE(std::get<FightFactEvent>(fact).number, 31);
  }
}

TEST(BoutWatched, TheFightWaitsForEachMessageAndEachCountSecond) {
  Boxer strong = boxerWithAll(20, "Iron", "Strong", 11), weak = boxerWithAll(1, "Paper", "Weak", 12);
  Random rng(8);
  BoutOptions o;
  o.watchFight = true;
  o.commentarySpeed = 1.5;
  Bout bout(strong, weak, rng, o);
  // Construction already queues events, the view first, so they are taken here to keep them out of
  // the batch checked after the bell.
  auto first = bout.takeEvents();
  ASSERT_TRUE(std::holds_alternative<ViewEvent>(first[0]));
  EXPECT_TRUE(std::get<ViewEvent>(first[0]).watched);
  EXPECT_EQ(countOf<ConditionWordsEvent>(first), 1);

  bout.frame();  // the bell
  auto ev = bout.takeEvents();
  ASSERT_EQ(countOf<CommentaryEvent>(ev), 1);
  const auto& bell = std::get<CommentaryEvent>(ev[0]).message;
  EXPECT_EQ(bell.lines[0], "The bell rings...");
  EXPECT_EQ(bell.lines[1], "...and we're under way with Round 1!");
  EXPECT_EQ(bell.lineCount, 2);
  EXPECT_EQ(bell.colour, Colour::Black);
  EXPECT_DOUBLE_EQ(bell.secondsPerLine, 1.5);
  EXPECT_EQ(bout.state(), FightState::InitialAttackDefend);
  // Frames don't advance a watched bout while a message is unread. Without this the commentary
  // would fall behind the fight.
  for (int i = 0; i < 5; ++i) bout.frame();
  EXPECT_EQ(bout.state(), FightState::InitialAttackDefend);  // still reading
  EXPECT_TRUE(bout.takeEvents().empty());
  EXPECT_TRUE(bout.commentaryDone());
  // The first call releases the message and returns true; with nothing left on show the second
  // returns false. The loop in the count check below relies on that to stop.
  EXPECT_FALSE(bout.commentaryDone());
  bout.frame();  // round start and the opening line
  ev = bout.takeEvents();
  ASSERT_EQ(countOf<CommentaryEvent>(ev), 1);
  EXPECT_EQ(std::get<CommentaryEvent>(ev[0]).message.lines[0], "Strong is swarming Weak ...");
  EXPECT_EQ(std::get<CommentaryEvent>(ev[0]).message.colour, Colour::Red);
  EXPECT_TRUE(bout.commentaryDone());

  // Read on until the first knockdown; its count waits for each second.
  bool sawCount = false;
  for (int i = 0; i < 5000 && !bout.over(); ++i) {
    bout.frame();
    for (auto& e : bout.takeEvents()) {
      if (std::holds_alternative<CommentaryEvent>(e)) bout.commentaryDone();
      if (auto* c = std::get_if<CountEvent>(&e)) {
        sawCount = true;
        EXPECT_TRUE(bout.countPaused());
        const FightState s = bout.state();
        // Finishing any message first leaves the count as the one thing holding the bout, so the
        // unchanged state after the next frame has to come from the count.
        while (bout.commentaryDone()) {
        }
        bout.frame();
        EXPECT_EQ(bout.state(), s);
        EXPECT_TRUE(bout.countPaused());
        EXPECT_GE(c->figure, 1);
        // Releasing the second lets the fight go on; without it the remaining frames would all be
        // spent waiting.
        EXPECT_TRUE(bout.countSecondDone());
      }
    }
  }
  EXPECT_TRUE(sawCount);
  EXPECT_TRUE(bout.over());
  EXPECT_EQ(bout.result().winType, "KO");
}

TEST(BoutWatched, KnockoutAndStoppageLines) {
  Boxer strong = boxerWithAll(20, "Iron", "Strong", 11), weak = boxerWithAll(1, "Paper", "Weak", 12);
  Random rng(8);
  BoutOptions o;
  o.watchFight = true;
  // The weak boxer takes the red corner here, so the win goes to corner 2 and the closing message
  // is in blue.
  Bout bout(weak, strong, rng, o);
  Viewer v;
  v.run(bout);
  ASSERT_TRUE(bout.over());
  EXPECT_TRUE(v.said("Weak has been knocked down!"));
  // The space after the full stop belongs to the line, and said() would not match without it.
  EXPECT_TRUE(v.said("That's it! Weak isn't getting up. "));
  EXPECT_TRUE(v.said("Strong gets the knockout!"));
  const auto& last = v.messages.back();
  EXPECT_EQ(last.lines[1], "Strong gets the knockout!");
  EXPECT_EQ(last.colour, Colour::Blue);
  // The end event comes after the closing message, so a viewer reads the knockout line before the
  // result arrives.
  ASSERT_TRUE(std::holds_alternative<BoutEndEvent>(v.all.back()));
  EXPECT_EQ(std::get<BoutEndEvent>(v.all.back()).result.matchWinner, 2);
}

TEST(BoutWatched, ADecisionIsReadCardByCard) {
  Boxer red = untouchable("Slipper", 1), blue = untouchable("Dodger", 2);
  Random rng(4);
  BoutOptions o;
  o.watchFight = true;
  o.redFirstName = "Sam";
  o.redSurname = "Slipper";
  o.blueFirstName = "Dan";
  o.blueSurname = "Dodger";
  Bout bout(red, blue, rng, o);
  Viewer v;
  v.run(bout);
  ASSERT_TRUE(bout.over());
  EXPECT_EQ(bout.result().winType, "Pts");
  const int n = static_cast<int>(v.messages.size());
  // The checks below count back from the last message, and fewer than six would give a negative
  // index.
  ASSERT_GE(n, 6);
  EXPECT_EQ(v.messages[n - 6].lines[1], "and that's the end of the fight.");
  EXPECT_EQ(v.messages[n - 5].lines[2], "...this match is going to be decided by the judges' scorecards.");
  const char* judges[] = {"Judge 1 scored the fight ", "Judge 2 scored the fight ", "Judge 3 scored the fight "};
  // The judges follow the announcement in order: with 20 messages, j = 1, 2, 3 reads messages 16,
  // 17 and 18. Searching backwards from position 0 makes rfind a test for the start of the line,
  // leaving the scores free.
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(v.messages[n - 5 + j].lines[0].rfind(judges[j - 1], 0), 0u);
  EXPECT_EQ(v.messages[n - 1].lines[0], "Ladies and Gentlemen...");
  EXPECT_TRUE(v.said("The bell rings for the end of the round."));
  EXPECT_TRUE(v.said("Dodger successfully dodges it.") || v.said("Slipper successfully dodges it."));
}

TEST(BoutWatched, TheSameSurnameIsNamedInFull) {
  // No names are set in the options, so the commentary takes them from the boxers.
  Boxer red = boxerWithAll(20, "Iron", "Smith", 11), blue = boxerWithAll(1, "Paper", "Smith", 12);
  Random rng(8);
  BoutOptions o;
  o.watchFight = true;
  Bout bout(red, blue, rng, o);
  Viewer v;
  v.run(bout);
  EXPECT_TRUE(v.said("Iron Smith is swarming Paper Smith ..."));
  EXPECT_TRUE(v.said("Paper Smith has been knocked down!"));
}

TEST(BoutPlayer, HisCornerPicksTacticsAndWorksTheCorner) {
  Boxer red = untouchable("Mine", 1), blue = untouchable("Theirs", 2);
  red.PlayerStable = 1;
  red.Stamina = 8;
  Random rng(12);
  BoutOptions o;
  o.watchFight = true;
  Bout bout(red, blue, rng, o);
  EXPECT_TRUE(bout.playerRedCorner());
  EXPECT_FALSE(bout.playerBlueCorner());
  auto ev = bout.takeEvents();
  // The button to simulate the rest is reported as hidden when the player has a corner, and
  // simRest() refuses to match.
  ASSERT_EQ(countOf<SimRestButtonEvent>(ev), 1);
  EXPECT_FALSE(std::get<SimRestButtonEvent>(ev.back()).shown);
  EXPECT_FALSE(bout.simRest());
  EXPECT_FALSE(bout.chooseTactic(Tactic::Outside));  // no panel yet

  for (int i = 0; i < 3; ++i) bout.frame();
  EXPECT_EQ(bout.state(), FightState::AskPlayerTactics);
  ev = bout.takeEvents();
  EXPECT_EQ(countOf<TacticsPanelEvent>(ev), 1);  // opened once, not every frame
  EXPECT_TRUE(bout.chooseTactic(Tactic::Outside));
  EXPECT_EQ(bout.state(), FightState::FightIntro);
  // The first choice closed the panel, so a second one is turned down and Outside stands.
  EXPECT_FALSE(bout.chooseTactic(Tactic::Inside));

  // The viewer takes over only after the first rest. Until then the loop below handles events
  // itself, because Viewer would answer the corner panel at once and leave no rest to examine.
  Viewer v;
  v.pick = Tactic::Outside;
  // Run to the first rest.
  while (bout.state() != FightState::RedCornerman && !bout.over()) {
    bout.frame();
    for (auto& e : bout.takeEvents()) {
      if (std::holds_alternative<CommentaryEvent>(e)) bout.commentaryDone();
      if (std::holds_alternative<CountEvent>(e)) bout.countSecondDone();
      if (std::holds_alternative<CornerPanelEvent>(e)) {
        const auto& p = std::get<CornerPanelEvent>(e);
        EXPECT_EQ(p.corner, 1);
        EXPECT_EQ(p.secondsLeft, 60);
        EXPECT_EQ(p.roundsCompleted, 1);
      }
    }
    if (bout.state() == FightState::FightDecidePunch) {
      EXPECT_EQ(bout.tactic(1), Tactic::Outside);
    }
  }
  ASSERT_EQ(bout.state(), FightState::RedCornerman);
  // The round number has already moved on during the rest, although the panel reports one round
  // completed.
  EXPECT_EQ(bout.fightRound(), 2);
  const double energyBefore = red.Energy;
  // The frame does nothing while he works his corner.
  const auto tallyBefore = bout.tally(1);
  bout.frame();
  EXPECT_EQ(bout.state(), FightState::RedCornerman);
  EXPECT_EQ(bout.tally(1), tallyBefore);

  EXPECT_TRUE(bout.cornerAction(CornerAction::Water));
  // A corner action costs two seconds of the minute, so a rest has room for thirty.
  EXPECT_EQ(bout.cornerSecondsLeft(), 58);
  EXPECT_GT(red.Energy, energyBefore);
  // The rest of the minute is water only: 29 more gains.
  Boxer expect = red;
  // The 58 seconds left hold 29 turns of two seconds. Replaying them on a copy taken after the
  // first Water gives the condition that returnToFight() has to leave.
  for (int i = 0; i < 29; ++i) waterGain(expect);
  EXPECT_TRUE(bout.returnToFight());
  EXPECT_DOUBLE_EQ(red.Energy, expect.Energy);
  EXPECT_DOUBLE_EQ(red.KOCondition, expect.KOCondition);
  EXPECT_EQ(bout.state(), FightState::AskPlayerTactics);
  EXPECT_EQ(bout.cornerSecondsLeft(), 0);
  // Once the corner is closed neither call is accepted, so the remaining water can't be credited
  // twice.
  EXPECT_FALSE(bout.returnToFight());
  EXPECT_FALSE(bout.cornerAction(CornerAction::Cut));
  ev = bout.takeEvents();
  EXPECT_EQ(countOf<CornerPanelClosedEvent>(ev), 1);
  ASSERT_TRUE(std::holds_alternative<ClockEvent>(ev.back()));
  EXPECT_EQ(std::get<ClockEvent>(ev.back()).text, "Time: 0:00");

  // Thirty actions close the corner by themselves.
  v.workCorner = true;
  v.run(bout);
  EXPECT_TRUE(bout.over());
  // Ten rounds have nine rests, and the first was worked by hand above. The remaining eight, with
  // thirty panel events in each, give 240.
  EXPECT_EQ(countOf<CornerPanelClosedEvent>(v.all), 8);  // rests after rounds 2 to 9
  int panels = countOf<CornerPanelEvent>(v.all);
  EXPECT_EQ(panels, 8 * 30);  // opened at 60 and refreshed after 29 actions; the 30th closes it
}

TEST(BoutPlayer, BothBoxersHisOwnAsksForASide) {
  // Sides 1 and 2 give the player that corner; 3 gives him neither, so he only watches and may
  // simulate the rest.
  for (int side : {1, 2, 3}) {
    Boxer red = untouchable("Mine", 1), blue = untouchable("AlsoMine", 2);
    red.PlayerStable = 1;
    blue.PlayerStable = 1;
    Random rng(12);
    BoutOptions o;
    o.watchFight = true;
    Bout bout(red, blue, rng, o);
    EXPECT_EQ(bout.state(), FightState::AskPlayerChooseSides);
    auto ev = bout.takeEvents();
    EXPECT_EQ(countOf<ChooseSidesPanelEvent>(ev), 1);
    bout.frame();
    EXPECT_EQ(bout.state(), FightState::AskPlayerChooseSides);
    // A number outside 1 to 3 is refused and leaves the question open, as the accepted choice
    // right after it shows.
    EXPECT_FALSE(bout.chooseSide(4));
    EXPECT_TRUE(bout.chooseSide(side));
    EXPECT_FALSE(bout.chooseSide(side));
    EXPECT_EQ(bout.playerRedCorner(), side == 1);
    EXPECT_EQ(bout.playerBlueCorner(), side == 2);
    ev = bout.takeEvents();
    ASSERT_EQ(countOf<SimRestButtonEvent>(ev), 1);
    EXPECT_EQ(std::get<SimRestButtonEvent>(ev.back()).shown, side == 3);
    Viewer v;
    v.run(bout);
    EXPECT_TRUE(bout.over());
    // With side 3 the computer answers for both corners, so no panel may appear even though both
    // boxers belong to the player.
    EXPECT_EQ(countOf<TacticsPanelEvent>(v.all) > 0, side != 3);
    EXPECT_EQ(countOf<CornerPanelEvent>(v.all) > 0, side != 3);
  }
}

TEST(BoutWatched, SimRestRunsTheRestUnseen) {
  Boxer red = untouchable("Slipper", 1), blue = untouchable("Dodger", 2);
  Random rng(4);
  BoutOptions o;
  o.watchFight = true;
  Bout bout(red, blue, rng, o);
  bout.takeEvents();
  bout.frame();  // the bell is on show
  EXPECT_TRUE(bout.simRest());
  // The bout is no longer watched after the first call, so there is nothing left to switch.
  EXPECT_FALSE(bout.simRest());
  EXPECT_FALSE(bout.watched());
  auto ev = bout.takeEvents();
  ASSERT_GE(ev.size(), 3u);
  EXPECT_EQ(countOf<FightFactEvent>(ev), 1);
  // The switch ends with three events, of which the view change is the first; the size check above
  // keeps this index from wrapping round.
  EXPECT_FALSE(std::get<ViewEvent>(ev[ev.size() - 3]).watched);
  // The message on show runs out first.
  bout.frame();
  EXPECT_EQ(bout.state(), FightState::InitialAttackDefend);
  EXPECT_TRUE(bout.commentaryDone());
  int frames = 0;
  std::vector<BoutEvent> all;
  while (!bout.over()) {
    bout.frame();
    ++frames;
    for (auto& e : bout.takeEvents()) all.push_back(std::move(e));
  }
  EXPECT_EQ(countOf<CommentaryEvent>(all), 0);
  EXPECT_EQ(countOf<ClockEvent>(all), 0);
  // The frames for the bell and for the unread message come before the counter starts, so the full
  // distance is still ahead.
  EXPECT_EQ(frames, 451);  // 450 exchanges a frame each, the end in the next
}

TEST(BoutWatched, SpeedButtonStampsLaterMessages) {
  Boxer red = untouchable("Slipper", 1), blue = untouchable("Dodger", 2);
  Random rng(4);
  BoutOptions o;
  o.watchFight = true;
  o.commentarySpeed = 4;
  Bout bout(red, blue, rng, o);
  // 4 is the last step, so the cycle wraps round to 0.5.
  EXPECT_DOUBLE_EQ(bout.cycleCommentarySpeed(), 0.5);
  bout.frame();
  auto ev = bout.takeEvents();
  const auto& m = std::get<CommentaryEvent>(ev.back()).message;
  EXPECT_DOUBLE_EQ(m.secondsPerLine, 0.5);
  bout.setCommentarySpeed(0);  // a bad setting reads as 2
  // The message on show has to be released first, or the frame would produce no new one to carry
  // the changed speed.
  bout.commentaryDone();
  bout.frame();
  ev = bout.takeEvents();
  EXPECT_DOUBLE_EQ(std::get<CommentaryEvent>(ev.back()).message.secondsPerLine, 2);
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

TEST(BoutWatched, EveryEndingIsAnnouncedLast) {
  Random rng(31337);
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    Boxer red = test::randomBoxer(rng, 1), blue = test::randomBoxer(rng, 2);
    BoutOptions o;
    o.watchFight = true;
    // These names differ from the random boxers' own, and the closing lines are expected to use
    // them.
    o.redFirstName = "Rory";
    o.redSurname = "Redd";
    o.blueFirstName = "Bram";
    o.blueSurname = "Bleu";
    Bout bout(red, blue, rng, o);
    Viewer v;
    v.run(bout);
    ASSERT_TRUE(bout.over());
    for (const auto& m : v.messages) {
      ASSERT_GE(m.lineCount, 1);
      ASSERT_LE(m.lineCount, 3);
      for (int l = 0; l < 3; ++l) EXPECT_EQ(m.lines[l].empty(), l >= m.lineCount);
    }
    const BoutResult& r = bout.result();
    seen.insert(r.winType);
    const CommentaryMessage& last = v.messages.back();
    // A draw has matchWinner 0 and falls through to "Bleu" as winner, which does no harm because
    // the names are used only for knockouts and cuts, and those have a winner.
    const std::string winner = r.matchWinner == 1 ? "Redd" : "Bleu", loser = r.matchWinner == 1 ? "Bleu" : "Redd";
    if (r.winType == "KO") {
      EXPECT_EQ(last.lines[0].rfind("That's it! " + loser + " isn't getting up.", 0), 0u);
      EXPECT_EQ(last.lines[1], winner + " gets the knockout!");
    } else if (r.winType == "TKO") {
      EXPECT_NE(last.lines[0].find(" goes down for the third time in this round"), std::string::npos);
    } else if (r.winType == "Cut") {
      EXPECT_EQ(last.lines[0].rfind("The referee's seen enough of that cut above ", 0), 0u);
      EXPECT_EQ(last.lines[2], winner + " gets the win!");
    } else {
      EXPECT_EQ(last.lines[0], "Ladies and Gentlemen...");
    }
  }
  // The set keeps each winType once, so four means that KO, TKO, Cut and the decision branch were
  // all exercised; otherwise some checks above might never have run.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace gm
