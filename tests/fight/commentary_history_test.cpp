/*
 * Checks the words and records around a bout without running one: condition ladders, commentary
 * speed steps, colour remarks, history entries and the title-fight test. The inputs are plain
 * numbers, two boxers or a filled-in BoutResult, so a failure points at the rule itself and not at
 * the fight loop. The history tests push a result into both boxers' lists, where entry 1 is the
 * newest.
 */
#include <gtest/gtest.h>

#include "fight/commentary.h"
#include "rules/bout_history.h"
#include "fixtures.h"

namespace gm {
namespace {

using test::boxerWithAll;

// The values sit at or near the edges of the rungs. A rung includes its lower bound, so 9.99 is
// still "Exhausted" and 10 is "Very Tired". Nothing is rounded up: 99.6 stays "Energetic" and the
// peak word needs a full 100.
TEST(ConditionWords, Ladders) {
  EXPECT_EQ(energyWord(9.99), "Exhausted");
  EXPECT_EQ(energyWord(10), "Very Tired");
  EXPECT_EQ(energyWord(30), "Tiring");
  EXPECT_EQ(energyWord(60), "Fairly Energetic");
  EXPECT_EQ(energyWord(85), "Energetic");
  EXPECT_EQ(energyWord(99.6), "Energetic");
  EXPECT_EQ(energyWord(100), "Peak Energy");
  EXPECT_EQ(koWord(-50), "Practically Unconscious");
  EXPECT_EQ(koWord(29), "Very Groggy");
  EXPECT_EQ(koWord(64), "Light-Headed");
  EXPECT_EQ(koWord(79), "Slight Loss of Awareness");
  EXPECT_EQ(koWord(99), "Bright-Eyed and Alert");
  EXPECT_EQ(koWord(100), "Peak Alertness");
  EXPECT_EQ(bruiseWord(5), "Eyes Practically Swollen Shut");
  EXPECT_EQ(bruiseWord(29), "Heavy Bruising");
  EXPECT_EQ(bruiseWord(64), "Significant Bruising");
  EXPECT_EQ(bruiseWord(84), "Light Bruising");
  EXPECT_EQ(bruiseWord(94.9), "Slightly Reddened Skin");
  EXPECT_EQ(bruiseWord(95), "Unmarked");
  EXPECT_EQ(cutWord(0), "Potential Fight-Stopper");
  EXPECT_EQ(cutWord(29), "Heavily Bleeding");
  EXPECT_EQ(cutWord(64), "Steady Bleeding");
  EXPECT_EQ(cutWord(79), "Broken Skin, Light Blood Flow");
  EXPECT_EQ(cutWord(89), "Broken Skin, No Blood Flow");
  EXPECT_EQ(cutWord(90), "No Open Cuts");
}

TEST(CommentarySpeed, CyclesThroughEightStepsAndMendsBadValues) {
  double s = 0.5;
  const double want[] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 0.5};
  for (double w : want) {
    // Each result feeds the next call, so the eight steps have to link up and return to the
    // starting 0.5.
    s = cycleCommentarySpeed(s);
    EXPECT_DOUBLE_EQ(s, w);
  }
  // Anything off the steps counts as 2, so the next step is 2.5.
  for (double bad : {0.0, -1.0, 0.3, 2.2, 4.5, 1000.0}) EXPECT_DOUBLE_EQ(cycleCommentarySpeed(bad), 2.5) << bad;
  EXPECT_DOUBLE_EQ(usableCommentarySpeed(0), 2);
  EXPECT_DOUBLE_EQ(usableCommentarySpeed(3.5), 3.5);
}

// One situation and the remark it should bring. The subject picks the condition compared: 1
// Energy, 2 BruiseCondition, 3 CutCondition, 4 KOCondition. An empty l1 means that no remark is
// due.
struct RemarkCase {
  int subject, round;
  double a, d;  // the subject's value for attacker and defender
  std::string l1, l2, l3;
};

TEST(ColourCommentary, Situations) {
  const std::string A = "Attacker", D = "Defender";
  const std::string few = "You can't help feeling that it would only take a few good punches...";
  // Some cases fix which remark goes first. In round 5 with Energy 90 and 25, the tired defender
  // is mentioned and not the fresh attacker. Round matters too: 90 and 85 bring the halfway remark
  // in round 5, while 90 and 90 in round 4 bring nothing. Equal cuts of 45 are put down to the
  // defender.
  const RemarkCase cases[] = {
      {1, 3, 20, 20, "Both men are looking very tired.", few, "to put either one of them down at this stage."},
      {1, 5, 90, 25, "Defender is looking very tired.", few, "to put him down at this stage."},
      {1, 3, 25, 90, "Attacker is looking very tired.", few, "to put him down at this stage."},
      {1, 5, 90, 85, "We're halfway through this fight and neither man has broken a sweat yet.",
       "That's a sign of good conditioning.", ""},
      {1, 5, 90, 50, "We're halfway through this fight and Attacker hasn't even broken a sweat yet.",
       "That's a sign of good conditioning.", ""},
      {1, 10, 50, 71, "The fight's nearly over and Defender is still looking full of energy.",
       "Credit has to go to his training team for his superb conditioning.", ""},
      {1, 10, 71, 71, "I can't believe that both these men are still so full of energy so late in the fight.",
       "Their stamina is amazing!", ""},
      {1, 4, 90, 90, "", "", ""},
      {2, 1, 80, 80, "", "", ""},
      {2, 1, 29, 29, "Both men have taken a real pounding to their faces...",
       "...and those bruises have got to be affecting their vision.", ""},
      {2, 1, 50, 29, "With all that bruising around his eyes...",
       "it's got to be hard for Defender to spot the punches coming in.", ""},
      {2, 1, 50, 60, "There are clear signs of bruising coming up on the faces of both men.", "", ""},
      {2, 1, 69, 80, "There are clear signs of bruising coming up on the face of Attacker.", "", ""},
      {3, 1, 45, 45, "Defender has that small cut on his face.", "He needs to make sure it doesn't get any worse...",
       "but I'm sure that Attacker will be aiming for it."},
      {3, 1, 29, 70, "Attacker is cut badly.",
       "He needs to be careful that the referee doesn't call a stop to this one.", ""},
      {3, 1, 20, 20, "Both men are cut up badly.",
       "If either one of them gets much worse, the referee could stop this one.", ""},
      {4, 1, 50, 5, "Defender is out of it. He's practically asleep on his feet.",
       "I think even the breeze from Attacker's glove could knock him down at this stage.", ""},
      {4, 1, 20, 50, "Attacker is looking really groggy.", "I think one really good punch from Defender could put him away.",
       ""},
      {4, 1, 29, 9, "Both men really have cobwebs in their heads.", "Neither of them seem to be too sharp anymore.", ""},
  };
  for (const auto& c : cases) {
    Boxer a = boxerWithAll(10), d = boxerWithAll(10);
    // Index 0 is a null filler so that subjects 1 to 4 can be used as they are. For subject 3 with
    // 45 and 45, both CutConditions become 45 and the other conditions keep what boxerWithAll gave
    // them.
    double* av[] = {nullptr, &a.Energy, &a.BruiseCondition, &a.CutCondition, &a.KOCondition};
    double* dv[] = {nullptr, &d.Energy, &d.BruiseCondition, &d.CutCondition, &d.KOCondition};
    *av[c.subject] = c.a;
    *dv[c.subject] = c.d;
    const CommentaryMessage m = colourRemark(c.subject, c.round, a, d, A, D);
    // With no remark due only the line count matters, so colour and text are not compared.
    if (c.l1.empty()) {
      EXPECT_EQ(m.lineCount, 0) << c.subject << " " << c.a << " " << c.d;
      continue;
    }
    EXPECT_EQ(m.colour, Colour::Black);
    EXPECT_EQ(m.lines[0], c.l1);
    EXPECT_EQ(m.lines[1], c.l2);
    EXPECT_EQ(m.lines[2], c.l3);
    // The count follows from the empty strings: no l2 and no l3 gives 1, no l3 alone gives 2,
    // otherwise 3.
    EXPECT_EQ(m.lineCount, c.l3.empty() ? (c.l2.empty() ? 1 : 2) : 3);
  }
}

TEST(BoutHistory, PushesBothWinnerFirst) {
  Boxer red = boxerWithAll(10, "Rocky", "Red", 3), blue = boxerWithAll(10, "Billy", "Blue", 7);
  red.History[1].Opponent = "Old One";
  // Entry 5 is the last place, so the next push should drop it; entries 2 to 4 are left as they
  // were.
  red.History[5].Opponent = "Oldest";
  BoutResult r;
  r.matchWinner = 2;
  r.winType = "KO";
  r.fightRound = 4;
  r.roundMins = 2;
  r.roundSecs = 4;
  pushBoutHistory(red, blue, r, 18, 4, 2015);
  EXPECT_EQ(red.History[1].Opponent, "Billy Blue");
  EXPECT_EQ(red.History[1].WinLoss, "Loss");
  EXPECT_EQ(blue.History[1].WinLoss, "Win");
  EXPECT_EQ(blue.History[1].Opponent, "Rocky Red");
  EXPECT_EQ(red.History[1].ResultType, "KO");
  EXPECT_EQ(red.History[1].Round, 4);
  EXPECT_EQ(red.History[1].Mins, 2);
  // A single digit is stored as the text "04", so that the time reads 2:04; from ten up, as with
  // 36 below, the plain number is kept.
  EXPECT_EQ(red.History[1].Secs, NumberOrText(std::string("04")));
  EXPECT_EQ(red.History[1].Note, "-");
  EXPECT_EQ(red.History[1].Day, 18);
  EXPECT_EQ(red.History[1].Month, 4);
  EXPECT_EQ(red.History[1].Year, 2015);
  EXPECT_EQ(red.History[2].Opponent, "Old One");
  EXPECT_EQ(red.History[5].Opponent, "-");  // the oldest is dropped; empties move down too
  EXPECT_EQ(blue.History[2], HistoryEntry{});

  // The second push goes on top of the first, so entry 1 now belongs to this result.
  r.roundSecs = 36;
  pushBoutHistory(red, blue, r, 18, 4, 2015);
  EXPECT_EQ(red.History[1].Secs, NumberOrText(36));
}

TEST(BoutHistory, PointsAreTimedAtTheFinalBellAndDrawsReadDraw) {
  Boxer red = boxerWithAll(10, "Rocky", "Red", 3), blue = boxerWithAll(10, "Billy", "Blue", 7);
  BoutResult r;
  r.matchWinner = 0;
  r.winType = "Pts";
  r.fightRound = 10;
  r.roundMins = 3;
  r.roundSecs = 8;  // counts can carry the clock past the bell
  pushBoutHistory(red, blue, r, 1, 5, 2015);
  // The result itself is changed: pushBoutHistory sets the 8 seconds back to 0 in r as well as in
  // the entries, so later readers of r see 3:00 too.
  EXPECT_EQ(r.roundSecs, 0);
  for (const Boxer* b : {&red, &blue}) {
    EXPECT_EQ(b->History[1].WinLoss, "Draw");
    EXPECT_EQ(b->History[1].ResultType, "Pts");
    EXPECT_EQ(b->History[1].Round, 10);
    EXPECT_EQ(b->History[1].Mins, 3);
    EXPECT_EQ(b->History[1].Secs, NumberOrText(std::string("00")));
  }
  EXPECT_EQ(red.History[1].Opponent, "Billy Blue");
}

TEST(WorldTitle, EitherCornerRankedFirst) {
  Boxer a = boxerWithAll(10), b = boxerWithAll(10);
  a.Ranking = 2;
  b.Ranking = 5;
  // Ranks 2 and 5 are not enough; one boxer has to be ranked 1, and which argument he is makes no
  // difference.
  EXPECT_FALSE(isWorldTitleFight(a, b));
  b.Ranking = 1;
  EXPECT_TRUE(isWorldTitleFight(a, b));
  EXPECT_TRUE(isWorldTitleFight(b, a));
}

}  // namespace
}  // namespace gm
