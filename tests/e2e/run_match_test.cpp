/*
 * Runs the fight scene inside a whole game session and checks both what the player sees and what
 * the bout leaves behind. A test builds its world with setUp, adjusts the boxers, goes into the
 * scene with enter, and then moves virtual time on in small waits until the scene changes. The
 * helpers work on the session held in s_, so setUp has to come first. Tests that loop over cases
 * drop s_ at the end of each case, so that the next one starts from a new session. A finished bout
 * is judged by expectResultLeft, which holds the handover's result against the history of both
 * boxers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "rules/bout_history.h"
#include "rules/contracts.h"
#include "scripts/fight/fight_facts.h"
#include "../support/layout.h"
#include "shell_fixture.h"
#include "../support/new_game.h"
#include "../support/display_shapes.h"

namespace gm::testing {
namespace {

// Virtual milliseconds between two looks in runToEnd. At the default speed of 0.5 a commentary
// line stands for 500 ms, so a look every 250 ms cannot step over one.
constexpr double kPoll = 250;

class RunMatch : public ShellTest {
 protected:
  // A new game's world with its first card, as the hub leaves it.
  Session& setUp(double commentarySpeed = 0.5) {
    Session& s = start();
    // Empty scenes under the two names a finished bout goes to: the tests can check which was
    // chosen, and nothing there touches the result before it is read.
    for (const char* name : {"scripts.match_results", "scripts.post_fight_tasks"})
      s.engine.scenes().add(name, [] { return std::make_unique<Scene>(); });
    // A fixed seed gives the same boxers on each run. The title belt test needs a first bout
    // without a champion, and others need one that outlasts round 1.
    NewGame ng(77);
    // Five bouts on the card, which is why bout 6 can serve as "not tonight" further down.
    EXPECT_EQ(ng.firstCard(), 5);
    s.game.world = ng.world;
    // Set after the world is assigned, as the assignment would overwrite it.
    s.game.world.commentarySpeed = commentarySpeed;
    return s;
  }

  // Looks the boxer up through bout slot 1 at every call and returns a reference into the world,
  // so changes made through it count. Tests that need the boxer after the bout note the LicenseNo
  // beforehand, which is also the index into boxer.
  Boxer& red() { return s_->game.world.boxer[s_->game.world.redFighter[1]]; }
  Boxer& blue() { return s_->game.world.boxer[s_->game.world.blueFighter[1]]; }
  static std::string fullName(const Boxer& b) { return b.FirstName + " " + b.Surname; }

  void signToPlayer(Boxer& b) { gm::testing::signToStable(s_->game.world, b.LicenseNo); }

  // What the card driver and the tale of the tape leave before the fight.
  void enter(bool watchFight, bool attendEvent = true) {
    Handover& h = s_->game.handover;
    // The snapshot is taken from the world as it stands here, so rankings, conditions and
    // attributes are changed before enter is called.
    h.snapshot = boutSnapshot(s_->game.world, 1);
    h.matchRunning = 1;
    h.watchFight = watchFight;
    h.attendEvent = attendEvent;
    // A failed ASSERT returns from this helper only; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(s_->go("scripts.run_match"));
    ASSERT_EQ(s_->scene(), "scripts.run_match");
  }

  // Compares the whole label, line break included. A button covered by a panel still counts, so
  // finding one does not prove that it can be reached.
  bool hasButton(const std::string& label) {
    for (auto& b : s_->buttons())
      if (b.label == label) return true;
    return false;
  }

  // Finds an image whether or not it is on show, so callers check shownOnScreen themselves. With
  // several of the same path the last one walked is returned, with none null.
  const Image* image(const std::string& path) {
    const Image* found = nullptr;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      if (auto i = dynamic_cast<const Image*>(&o); i && i->path() == path) found = i;
    });
    return found;
  }

  // The line shown on the commentary block.
  std::string commentary() {
    // The wording changes all the time, so the line is found by its place: a shown text whose
    // centre lies on the block. The result is empty when there is no block or no such text.
    const Image* block = image("images/ralo_commentary_block.png");
    if (!block) return {};
    const Rect b = block->bounds();
    std::string line;
    walk(s_->engine.root(), [&](const DisplayObject& o) {
      const Rect r = o.bounds();
      if (auto t = dynamic_cast<const Text*>(&o); t && t->shownOnScreen() && b.contains(r.x + r.w / 2, r.y + r.h / 2))
        line = t->text();
    });
    return line;
  }

  // Polls until the fight has left, calling onPoll each time; false when it
  // is still running after maxMs of virtual time.
  template <typename F>
  bool runToEnd(F onPoll, double maxMs = 3 * 3600 * 1000.0) {
    for (double t = 0; t < maxMs; t += kPoll) {
      // Checked before onPoll, so that the callback never looks at the screen after the fight. The
      // default limit of three hours makes 43,200 polls at most.
      if (s_->scene() != "scripts.run_match") return true;
      onPoll();
      s_->wait(kPoll);
    }
    // Catches a fight that ended during the very last wait.
    return s_->scene() != "scripts.run_match";
  }
  bool runToEnd() {
    return runToEnd([] {});
  }

  // The result left for the next screens, and both new history entries.
  void expectResultLeft(int redLicence, int blueLicence) {
    const Handover& h = s_->game.handover;
    const World& w = s_->game.world;
    const std::set<std::string> types = {"KO", "TKO", "Cut", "Pts"};
    EXPECT_TRUE(types.count(h.result.winType)) << h.result.winType;
    EXPECT_GE(h.result.fightRound, 1);
    EXPECT_LE(h.result.fightRound, 10);
    // A points decision means that all ten rounds were fought, so the time has to be the full 3:00
    // of round 10.
    if (h.result.winType == "Pts") {
      EXPECT_EQ(h.result.fightRound, 10);
      EXPECT_EQ(h.result.roundMins, 3);
      EXPECT_EQ(h.result.roundSecs, 0);
    } else {
      // A stoppage needs a winner. On points 0 is let through and read below as a draw.
      EXPECT_NE(h.result.matchWinner, 0);
    }
    const Boxer& r = w.boxer[redLicence];
    const Boxer& b = w.boxer[blueLicence];
    EXPECT_EQ(r.History[1].Opponent, fullName(b));
    EXPECT_EQ(b.History[1].Opponent, fullName(r));
    EXPECT_EQ(r.History[1].ResultType, h.result.winType);
    EXPECT_EQ(r.History[1].Round, h.result.fightRound);
    // One winner number read from each corner: 2 gives red "Loss" and blue "Win", and anything but
    // 1 or 2 gives both "Draw".
    const char* redResult = h.result.matchWinner == 1 ? "Win" : h.result.matchWinner == 2 ? "Loss" : "Draw";
    const char* blueResult = h.result.matchWinner == 2 ? "Win" : h.result.matchWinner == 1 ? "Loss" : "Draw";
    EXPECT_EQ(r.History[1].WinLoss, redResult);
    EXPECT_EQ(b.History[1].WinLoss, blueResult);
  }

  bool isFactOrTip(const std::string& t) {
    // The texts are numbered from 1, so the last one is fightFactCount itself.
    for (int n = 1; n <= fightFactCount; ++n)
      if (fightFactText(n) == t) return true;
    return false;
  }
  bool showsFactOrTip() {
    for (auto& t : s_->texts())
      if (isFactOrTip(t)) return true;
    return false;
  }
};

TEST_F(RunMatch, WatchedBoutWithNoManagedCornerRunsToItsEndAndLeavesTheResult) {
  Session& s = setUp();
  const int r = red().LicenseNo, b = blue().LicenseNo;
  const std::string redName = fullName(red()), blueName = fullName(blue());
  enter(true);

  for (const char* t : {"Sunday 12.4.2015", "Match 1", "Round: 1", "Time: 0:00", "- Energy -", "- KO Condition -",
                        "- Bruise Condition -", "- Cut Condition -", "--- --- ---"})
    EXPECT_TRUE(s.hasText(t)) << t;
  EXPECT_TRUE(s.hasText(redName));
  EXPECT_TRUE(s.hasText(blueName));
  EXPECT_TRUE(hasButton("Sim Rest\nof Fight"));
  EXPECT_TRUE(hasButton("Speed\n(0.5 secs)"));
  EXPECT_FALSE(showsFactOrTip());
  // The idle timer is held off for as long as the bout runs and has to be released on leaving,
  // whichever way the scene ends.
  EXPECT_TRUE(s.engine.idleTimerDisabled());

  // Most lines stand only briefly, so every text is collected at each poll and looked up after the
  // bout.
  std::set<std::string> seen;
  ASSERT_TRUE(runToEnd([&] {
    for (auto& t : s.texts()) seen.insert(t);
    EXPECT_FALSE(hasButton("Inside"));  // no managed corner, no tactics
    EXPECT_FALSE(hasButton("Return to\nFight"));
  }));
  EXPECT_EQ(s.scene(), "scripts.match_results");
  EXPECT_FALSE(s.engine.idleTimerDisabled());
  for (const char* t : {"The bell rings...", "...and we're under way with Round 1!", "Peak Energy"})
    EXPECT_TRUE(seen.count(t)) << t;
  expectResultLeft(r, b);
  // The bout may be stopped in round 1, and then neither text would have appeared.
  if (s.game.handover.result.fightRound > 1) {
    EXPECT_TRUE(seen.count("Round: 2"));
    EXPECT_TRUE(seen.count("The bell rings for the end of the round."));
  }
}

TEST_F(RunMatch, UnseenBoutShowsOnlyTheUnseenViewWithAFactOrTipAndGoesToTheBookkeeping) {
  Session& s = setUp();
  const int r = red().LicenseNo, b = blue().LicenseNo;
  signToPlayer(red());  // an unseen bout asks the player nothing
  const std::string title = "Running Match No.1: " + fullName(red()) + " v " + fullName(blue());
  enter(false, false);
  s.wait(50);
  EXPECT_TRUE(s.hasText(title));
  EXPECT_TRUE(s.hasText("Round 1"));
  EXPECT_TRUE(showsFactOrTip());
  EXPECT_FALSE(s.hasText("- Energy -"));
  EXPECT_FALSE(hasButton("Inside"));
  EXPECT_FALSE(hasButton("Sim Rest\nof Fight"));
  EXPECT_FALSE(hasButton("Speed\n(0.5 secs)"));
  std::string fact;
  for (auto& t : s.texts())
    if (isFactOrTip(t)) fact = t;

  // One exchange a frame: even ten full rounds are over in well under a minute.
  ASSERT_TRUE(runToEnd(
      [&] {
        EXPECT_FALSE(s.hasText("- Energy -"));
        EXPECT_TRUE(s.hasText(fact));  // the same text to the end
        EXPECT_FALSE(hasButton("Return to\nFight"));
      },
      60000));
  // The event was not attended, so the bout skips the results screen. It is attendEvent that
  // decides this: after "Sim Rest" the bout is unwatched too, yet it still goes to the results.
  EXPECT_EQ(s.scene(), "scripts.post_fight_tasks");
  EXPECT_FALSE(s.engine.idleTimerDisabled());
  expectResultLeft(r, b);
}

TEST_F(RunMatch, CommentaryShowsOneLineForTheSpeedOfItsMessage) {
  Session& s = setUp(2);
  enter(true);
  // At speed 2 the bell stands from 17 ms to about 2017 ms. This look comes at 1990, just before
  // its end, and the next at 2050, just after.
  s.wait(1990);  // the first frame posts the bell at 17 ms
  EXPECT_TRUE(s.hasText("The bell rings..."));
  s.wait(60);
  EXPECT_TRUE(s.hasText("...and we're under way with Round 1!"));

  // A new speed leaves the message on show as it was posted...
  ASSERT_TRUE(s.tap("Speed\n(2 secs)"));
  ASSERT_TRUE(hasButton("Speed\n(2.5 secs)"));
  // The second line went up at about 2017 ms and so ends at about 4017. The looks at 3950 and 4050
  // lie on either side; had the new speed applied to it, it would still be there at 4050.
  s.wait(1900);
  EXPECT_TRUE(s.hasText("...and we're under way with Round 1!"));
  s.wait(100);
  EXPECT_FALSE(s.hasText("...and we're under way with Round 1!"));
  // ...and the next one, posted after the change, keeps each line 2.5 s.
  std::string first;
  // The wording of the first exchange is not fixed, but it opens with a surname. Matching at
  // position 0 keeps out the full names, which open with the first name.
  for (auto& t : s.texts())
    if (t.find(red().Surname) == 0 || t.find(blue().Surname) == 0) first = t;
  ASSERT_FALSE(first.empty());
  // Posted at about 4017 ms for 2.5 s, the line ends at about 6517, between the looks at 6450 and
  // 6600.
  s.wait(2400);
  EXPECT_TRUE(s.hasText(first));
  s.wait(150);
  EXPECT_FALSE(s.hasText(first));
}

TEST_F(RunMatch, SpeedButtonStepsThroughTheEightValuesAndBack) {
  Session& s = setUp(2);
  enter(true);
  // Steps of half a second from 2 up to 4, then round to 0.5, so the eighth tap is back at the
  // start. Whole numbers are shown without a decimal.
  const char* labels[] = {"2.5", "3", "3.5", "4", "0.5", "1", "1.5", "2"};
  const double speeds[] = {2.5, 3, 3.5, 4, 0.5, 1, 1.5, 2};
  std::string label = "Speed\n(2 secs)";
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(s.tap(label)) << label;
    // The next tap uses the label expected here, so one wrong step also stops the loop.
    label = std::string("Speed\n(") + labels[i] + " secs)";
    EXPECT_TRUE(hasButton(label)) << label;
    EXPECT_DOUBLE_EQ(s.game.world.commentarySpeed, speeds[i]);
    s.wait(30);
  }
}

TEST_F(RunMatch, ManagedCornerIsAskedItsTacticEachRoundAndWorksItsCornerBetweenRounds) {
  Session& s = setUp();
  const int r = red().LicenseNo, b = blue().LicenseNo;
  signToPlayer(red());
  enter(true);
  s.wait(50);
  // A worded value with its number in brackets, with at most two decimals: "Good (98.25)" would
  // match, "Good (98.255)" would not.
  const std::regex value(R"([A-Za-z ,'-]+ \(\d+(\.\d{1,2})?\))");
  const char* tactics[] = {"Inside", "Outside", "Jab and Move", "Slugger"};
  int asked = 0, corners = 0;
  ASSERT_TRUE(runToEnd([&] {
    EXPECT_FALSE(hasButton("Sim Rest\nof Fight"));
    if (hasButton("Inside")) {
      for (const char* t : tactics) EXPECT_TRUE(hasButton(t)) << t;
      if (asked == 0) {
        // The panel takes every touch: the speed button below it is out of reach.
        ASSERT_TRUE(s.tap("Speed\n(0.5 secs)"));
        EXPECT_DOUBLE_EQ(s.game.world.commentarySpeed, 0.5);
        EXPECT_TRUE(hasButton("Speed\n(0.5 secs)"));
      }
      // Goes through the tactics in turn, so round 5 asks for "Inside" again.
      ASSERT_TRUE(s.tap(tactics[asked % 4]));
      ++asked;
      EXPECT_FALSE(hasButton("Inside"));
      // One question a round, so the count of questions is also the number of the round about to
      // start.
      EXPECT_TRUE(s.hasText("Round: " + std::to_string(asked)));
      return;
    }
    if (hasButton("Return to\nFight")) {
      ++corners;
      EXPECT_TRUE(s.hasText("Rounds Completed: " + std::to_string(corners)));
      EXPECT_TRUE(s.hasText("Time Left:"));
      EXPECT_TRUE(s.hasText("60"));
      for (const char* t : {"Energy:", "Bruising:", "Cuts:", "KO:"}) EXPECT_TRUE(s.hasText(t)) << t;
      for (const char* t : {"Water\nBottle", "Face\nSponge", "Treat\nBruising", "Treat\nCut"})
        EXPECT_TRUE(hasButton(t)) << t;
      int values = 0;
      for (auto& t : s.texts())
        if (std::regex_match(t, value)) ++values;
      // One value each for energy, bruising, cuts and KO.
      EXPECT_EQ(values, 4);
      if (corners == 1) {
        const double energy = red().Energy;
        ASSERT_TRUE(s.tap("Water\nBottle"));
        // Each action costs two seconds of the sixty. No time passes between the taps, so the drop
        // to 58 and then 56 comes from the actions alone.
        EXPECT_TRUE(s.hasText("58"));
        EXPECT_GE(red().Energy, energy);
        ASSERT_TRUE(s.tap("Treat\nCut"));
        EXPECT_TRUE(s.hasText("56"));
      }
      ASSERT_TRUE(s.tap("Return to\nFight"));
      EXPECT_FALSE(hasButton("Return to\nFight"));
      EXPECT_TRUE(s.hasText("Time: 0:00"));
    }
  }));
  const Handover& h = s.game.handover;
  EXPECT_EQ(asked, h.result.fightRound);
  // No corner follows the last round: a bout ending in round 4 has four questions and three
  // corners.
  EXPECT_EQ(corners, h.result.fightRound - 1);
  expectResultLeft(r, b);
}

TEST_F(RunMatch, SimRestSwitchesToTheUnseenViewAtOnceAndTheBoutGoesOnUnseen) {
  Session& s = setUp();
  const int r = red().LicenseNo, b = blue().LicenseNo;
  enter(true);
  // Into round 2, a message on show.
  for (int i = 0; i < 20000 && !s.hasText("Round: 2"); ++i) s.wait(50);
  ASSERT_TRUE(s.hasText("Round: 2"));
  ASSERT_TRUE(s.tap("Sim Rest\nof Fight"));
  // No wait since the tap: the switch has to be complete within the tap itself.
  EXPECT_FALSE(s.game.handover.watchFight);
  EXPECT_TRUE(s.hasText("Running Match No.1: " + fullName(red()) + " v " + fullName(blue())));
  EXPECT_TRUE(s.hasText("Round 2"));
  EXPECT_TRUE(showsFactOrTip());
  EXPECT_FALSE(s.hasText("- Energy -"));
  EXPECT_FALSE(hasButton("Sim Rest\nof Fight"));
  EXPECT_FALSE(hasButton("Speed\n(0.5 secs)"));
  ASSERT_TRUE(runToEnd([&] { EXPECT_FALSE(s.hasText("- Energy -")); }, 60000));
  EXPECT_EQ(s.scene(), "scripts.match_results");
  expectResultLeft(r, b);
}

TEST_F(RunMatch, BothBoxersThePlayersAsksForASideAndThePanelTakesEveryTouch) {
  struct Case {
    const char* name;
    int side;  // 1 red, 2 blue, 3 neither
  };
  for (const Case c : {Case{"red", 1}, Case{"blue", 2}, Case{"neither", 3}}) {
    SCOPED_TRACE(c.name);
    Session& s = setUp();
    signToPlayer(red());
    signToPlayer(blue());
    enter(true);
    const std::string labels[3] = {fullName(red()), fullName(blue()), "Neither"};
    for (auto& l : labels) EXPECT_TRUE(hasButton(l)) << l;

    // "Sim Rest" lies under the panel: the panel takes the tap.
    ASSERT_TRUE(s.tap("Sim Rest\nof Fight"));
    EXPECT_TRUE(s.game.handover.watchFight);
    EXPECT_TRUE(hasButton("Neither"));
    // As long as a whole commentary line at this speed, so a running bout would have replaced the
    // dashes by now.
    s.wait(500);
    EXPECT_TRUE(s.hasText("--- --- ---"));  // the bout waits for the choice

    ASSERT_TRUE(s.tap(labels[c.side - 1]));
    EXPECT_FALSE(hasButton("Neither"));
    s.wait(50);
    // Choosing a side brings its tactics panel; "Neither" makes the bout run like one without a
    // managed corner, with "Sim Rest" on offer.
    EXPECT_EQ(hasButton("Inside"), c.side != 3);
    EXPECT_EQ(hasButton("Sim Rest\nof Fight"), c.side == 3);
    // Ends the session, and with it everything s refers to, before the next case sets up its own.
    s_.reset();
  }
}

TEST_F(RunMatch, TitleBeltShowsOnTheChampionsSideOnly) {
  struct Case {
    const char* name;
    int champion;  // 0 none, 1 red, 2 blue
  };
  for (const Case c : {Case{"none", 0}, Case{"red", 1}, Case{"blue", 2}}) {
    SCOPED_TRACE(c.name);
    setUp();
    // Every case starts from a bout with no champion; a seed that gave a title
    // fight would leave the case "none" untried, so it fails here instead.
    ASSERT_NE(red().Ranking, 1) << "the fixture's first bout is a title fight";
    ASSERT_NE(blue().Ranking, 1) << "the fixture's first bout is a title fight";
    // Ranking 1 is what marks the champion, and it has to be in place before the scene is entered.
    if (c.champion == 1) red().Ranking = 1;
    if (c.champion == 2) blue().Ranking = 1;
    enter(true);
    const Image* belt = image("images/world_title_belt.png");
    // The image has to exist in every case, hidden when there is no champion; its side is judged
    // by x against the middle of the canvas.
    ASSERT_NE(belt, nullptr);
    EXPECT_EQ(belt->shownOnScreen(), c.champion != 0);
    if (c.champion == 1) {
      EXPECT_LT(belt->x, kCanvasWidth / 2);
    } else if (c.champion == 2) {
      EXPECT_GT(belt->x, kCanvasWidth / 2);
    }
    s_.reset();
  }
}

TEST_F(RunMatch, CountShowsItsFigureOneSecondAStepAndTheLastWordsAreReadBeforeLeaving) {
  Session& s = setUp();
  // Every attribute 20 against every attribute 1: a knockdown in round 1.
  auto setAll = [](Boxer& x, int v) {
    for (int* a : {&x.Recovery, &x.Strength, &x.Stamina, &x.Chin, &x.Toughness, &x.Intelligence, &x.Accuracy,
                   &x.Defence, &x.Determination, &x.Awareness, &x.Dodging, &x.HandSpeed, &x.Footwork, &x.Cuts})
      *a = v;
  };
  setAll(red(), 20);
  setAll(blue(), 1);
  const std::string winnerLine = red().Surname + " gets the knockout!";
  enter(true);
  std::vector<std::pair<int, double>> figures;  // figure, time first seen
  bool finalLineSeen = false;
  double t = 0;
  // Steps of 50 ms rather than kPoll, as t also serves as the time stamp of the count's figures.
  // Ten minutes is the limit.
  for (; t < 600000 && s.scene() == "scripts.run_match"; t += 50) {
    for (auto& text : s.texts()) {
      if (text == winnerLine) finalLineSeen = true;
      // A count's figure is a text of one or two digits and nothing else; the clock's colon keeps
      // it out.
      if (!text.empty() && text.size() <= 2 && std::all_of(text.begin(), text.end(), ::isdigit)) {
        const int f = std::stoi(text);
        // Stored only when it differs from the last one, so a figure seen at twenty polls gives
        // one entry with the time of the first.
        if (figures.empty() || figures.back().first != f) figures.push_back({f, t});
      }
    }
    s.wait(50);
  }
  EXPECT_EQ(s.scene(), "scripts.match_results");
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures.front().first, 1);
  for (size_t i = 1; i < figures.size(); ++i) {
    // Only steps up by one are timed; a later count that begins again at 1 is passed over.
    if (figures[i].first == figures[i - 1].first + 1) {
      // A second less one poll: the earlier figure may be noticed up to 50 ms late and the later
      // one at once.
      EXPECT_GE(figures[i].second - figures[i - 1].second, 950);
    }
  }
  if (s.game.handover.result.winType == "KO") {
    EXPECT_TRUE(finalLineSeen);
  }
  EXPECT_EQ(s.game.handover.result.matchWinner, 1);
}

TEST_F(RunMatch, AnUnfightableBoutSlotLeavesForTheHubWithAMessage) {
  struct Case {
    const char* name;
    int matchRunning;
    int red;   // 0: as booked
    int blue;  // 0: as booked; -1: the red boxer again
  };
  const Case cases[] = {
      {"empty red corner", 1, noBoxer, 0},
      {"empty blue corner", 1, 0, noBoxer},
      {"the same boxer twice", 1, 0, -1},
      {"no bout 0", 0, 0, 0},
      {"not tonight", 6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session& s = setUp();
    World& w = s.game.world;
    // 0 leaves the corner as booked, so noBoxer has to be above 0 for the two empty corners to
    // take effect.
    if (c.red) w.redFighter[1] = c.red;
    if (c.blue > 0) w.blueFighter[1] = c.blue;
    if (c.blue < 0) w.blueFighter[1] = w.redFighter[1];
    // A full copy, to show that the refusal changes nothing in the world.
    const World before = w;
    Handover& h = s.game.handover;
    // Set by hand instead of through enter, which expects the scene to stay and would put bout 1
    // in.
    h.matchRunning = c.matchRunning;
    h.watchFight = true;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(s.go("scripts.run_match"));
    s.wait(100);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("scripts.run_match cannot fight bout"), std::string::npos) << err;
    EXPECT_EQ(s.scene(), "scripts.game");
    EXPECT_TRUE(s.game.world == before);
    EXPECT_FALSE(s.engine.idleTimerDisabled());
    s_.reset();
  }
}


// Every text of each view and panel inside the visible area of three display
// shapes and clear of the others. The commentary line lies on its block by
// design; a panel is checked against its own texts, not the view it covers.
TEST_F(RunMatch, ViewsAndPanelsFitTheVisibleAreaWithoutOverlaps) {
  // With no panel texts given, the whole screen is checked; otherwise only what lies between the
  // panel's own texts.
  auto faults = [&](const std::set<std::string>& panelTexts) {
    std::vector<std::string> out;
    for (auto& f : layoutFaults(s_->engine)) {
      // Only the commentary line itself, whatever its wrapped height.
      if (f.find("images/ralo_commentary_block.png") != std::string::npos && f.rfind("text", 0) == 0 &&
          f.find("\" overlaps image images/ralo_commentary_block.png") != std::string::npos)
        continue;
      if (!panelTexts.empty()) {
        // Keep a fault only when every text it names belongs to the panel.
        std::smatch m;
        std::string rest = f;
        bool mine = true;
        const std::regex quoted("\"([^\"]*)\"");
        // Takes the quoted texts of a fault one by one. For the tactics panel a fault naming
        // "Inside" and "Outside" is kept, one that also names "- Energy -" is dropped.
        while (std::regex_search(rest, m, quoted)) {
          // The match points into rest, so it is read before rest is cut.
          if (!panelTexts.count(m[1])) mine = false;
          rest = m.suffix();
        }
        if (!mine || f.find("image") != std::string::npos) continue;
      }
      out.push_back(f);
    }
    return out;
  };
  for (const auto& shape : gm::testing::kDisplayShapes) {
    SCOPED_TRACE(shape.name);
    // The watched view with the longest words and a count, and the unseen view.
    setUp();
    gm::testing::useDisplay(s_->engine, shape);
    red().Ranking = 1;
    red().BruiseCondition = 5;
    blue().CutCondition = 75;
    blue().KOCondition = 20;
    enter(true);
    s_->wait(50);
    for (auto& f : faults({})) ADD_FAILURE() << f << " (watched)";
    // With the commentary running, the count and the clock moving.
    const std::string before = commentary();
    // Up to twenty seconds for the line to change from what stood there on entry.
    for (int i = 0; i < 200 && commentary() == before; ++i) s_->wait(100);
    ASSERT_NE(commentary(), before);
    s_->wait(5000);
    for (auto& f : faults({})) ADD_FAILURE() << f << " (watched, with commentary \"" << commentary() << "\")";
    ASSERT_TRUE(s_->tap("Sim Rest\nof Fight"));
    for (auto& f : faults({})) ADD_FAILURE() << f << " (unseen)";
    s_.reset();

    // The choice of sides, the tactics panel and the corner panel.
    setUp();
    gm::testing::useDisplay(s_->engine, shape);
    signToPlayer(red());
    signToPlayer(blue());
    enter(true);
    s_->wait(50);
    const std::string redName = fullName(red());
    for (auto& f : faults({redName, fullName(blue()), "Neither"})) ADD_FAILURE() << f << " (sides)";
    ASSERT_TRUE(s_->tap(redName));
    s_->wait(50);
    for (auto& f : faults({"Inside", "Outside", "Jab and Move", "Slugger"})) ADD_FAILURE() << f << " (tactics)";
    ASSERT_TRUE(s_->tap("Slugger"));
    // Also stops when the bout ends in round 1; the ASSERT below then fails instead of the loop
    // running on.
    for (int i = 0; i < 20000 && !hasButton("Return to\nFight") && s_->scene() == "scripts.run_match"; ++i)
      s_->wait(50);
    ASSERT_TRUE(hasButton("Return to\nFight"));
    red().BruiseCondition = 3;  // the longest value, shown after the next action
    ASSERT_TRUE(s_->tap("Face\nSponge"));
    std::set<std::string> corner = {"Time Left:", "Energy:", "Bruising:", "Cuts:", "KO:", "58", "Water\nBottle",
                                    "Face\nSponge", "Treat\nBruising", "Treat\nCut", "Return to\nFight",
                                    "Rounds Completed: 1"};
    // The four condition values are not known beforehand, so they are picked by their form: one
    // line with a bracket at its end.
    for (auto& t : s_->texts())
      if (t.find(" (") != std::string::npos && t.back() == ')' && t.find('\n') == std::string::npos) corner.insert(t);
    // Twelve fixed texts and four values. A set keeps equal texts once, so two identical values
    // would give 15 and fail here.
    EXPECT_EQ(corner.size(), 16u);
    for (auto& f : faults(corner)) ADD_FAILURE() << f << " (corner)";
    s_.reset();
  }
}

}  // namespace
}  // namespace gm::testing
