/*
 * Turns a round's punch and knockdown counters into 10-point scores on three judges' cards, and
 * the judges' votes into a decision with its announcement. scoreRound weighs the counters per
 * judge, splits the points by knockdowns or by weighted score, adds them to the running cards and
 * clears the counters for the next round. The votes are passed in by the caller; nothing here
 * counts them from the cards.
 */
#include "fight/judges.h"

#include "engine/numbers.h"

namespace gm {

// A number other than 1 or 2 selects the third judge. The reference lets scoreRound assign and add
// through it.
int& CornerTally::totalScore(int judge) {
  return judge == 1 ? TotalScoreJudge1 : judge == 2 ? TotalScoreJudge2 : TotalScoreJudge3;
}
int& CornerTally::totalPoints(int judge) {
  return judge == 1 ? TotalPointsJudge1 : judge == 2 ? TotalPointsJudge2 : TotalPointsJudge3;
}
int CornerTally::totalPoints(int judge) const {
  return judge == 1 ? TotalPointsJudge1 : judge == 2 ? TotalPointsJudge2 : TotalPointsJudge3;
}

namespace {
// Entry 0 is a filler so that the judge number 1..3 is the index; judgeRoundScore does not check
// it.
constexpr int kGeneralship[4] = {0, 8, 5, 8};
constexpr int kDefence[4] = {0, 7, 7, 4};
}  // namespace

int judgeRoundScore(const CornerTally& t, int judge) {
  return t.JabsThrown * 2 + t.JabsLanded * 3 + t.PowerPunchesThrown * 5 + t.PowerPunchesLanded * 10 +
         t.RingGeneralshipScore * kGeneralship[judge] + t.DefenceScore * kDefence[judge];
}

// The wide margin is tested before the narrow one, since a score below the first limit is below
// the second too. Against a blue score of 200, red gets 8 below 50, 9 below 180, and from 180 up
// to 200 the round stays 10-10.
RoundSplit splitByScores(int r, int b) {
  RoundSplit s;
  if (r < b - roundHalfUp(b * 0.75))
    s.red = 8;
  else if (r < b - roundHalfUp(b * 0.1))
    s.red = 9;
  else if (b < r - roundHalfUp(r * 0.75))
    s.blue = 8;
  else if (b < r - roundHalfUp(r * 0.1))
    s.blue = 9;
  return s;
}

// The boxer who went down more often loses the points: 1-0 gives him 8, 2-0 gives 7 and 2-1 gives
// 9. Equal counts leave 10-10.
RoundSplit splitByKnockdowns(int redKnockdowns, int blueKnockdowns) {
  const int more = redKnockdowns > blueKnockdowns ? redKnockdowns : blueKnockdowns;
  const int less = redKnockdowns > blueKnockdowns ? blueKnockdowns : redKnockdowns;
  int points = 10;
  if (more == 1 && less == 0)
    points = 8;
  else if (more == 2 && less == 0)
    points = 7;
  else if (more == 2 && less == 1)
    points = 9;
  else if (more > less)
    points = 8;  // a third knockdown ends the bout before scoring; kept sane anyway
  RoundSplit s;
  if (redKnockdowns > blueKnockdowns)
    s.red = points;
  else if (blueKnockdowns > redKnockdowns)
    s.blue = points;
  return s;
}

void scoreRound(CornerTally& red, CornerTally& blue) {
  for (int j = 1; j <= 3; ++j) {
    // The weighted score is overwritten each round, while the points further down accumulate over
    // the bout.
    red.totalScore(j) = judgeRoundScore(red, j);
    blue.totalScore(j) = judgeRoundScore(blue, j);
  }
  for (int j = 1; j <= 3; ++j) {
    // Unequal knockdowns override the punch scores entirely, so the three judges then give the
    // same split.
    const RoundSplit s = red.KnockdownCount == blue.KnockdownCount
                             ? splitByScores(red.totalScore(j), blue.totalScore(j))
                             : splitByKnockdowns(red.KnockdownCount, blue.KnockdownCount);
    red.RoundPoints = s.red;
    blue.RoundPoints = s.blue;
    red.totalPoints(j) += red.RoundPoints;
    blue.totalPoints(j) += blue.RoundPoints;
    red.RoundPoints = 10;
    blue.RoundPoints = 10;
  }
  // The running points must survive this reset, and CutCheck is left alone as well.
  for (CornerTally* t : {&red, &blue}) {
    t->JabsThrown = t->JabsLanded = t->PowerPunchesThrown = t->PowerPunchesLanded = 0;
    t->RingGeneralshipScore = t->DefenceScore = t->KnockdownCount = 0;
    t->RoundPoints = 10;
  }
}

// One vote to none is still a draw, because the other two judges had it even.
int winnerByVotes(int r, int b) {
  if (r > b && r >= 2) return 1;
  if (b > r && b >= 2) return 2;
  return 0;
}

Decision decideByVotes(int r, int b, const std::string& redName, const std::string& blueName) {
  Decision d;
  d.lines[0] = "Ladies and Gentlemen...";
  const int winner = winnerByVotes(r, b);
  const bool redWins = winner == 1;
  const bool blueWins = winner == 2;
  if (redWins || blueWins) {
    const int w = redWins ? r : b, l = redWins ? b : r;
    const std::string& name = redWins ? redName : blueName;
    d.matchWinner = redWins ? 1 : 2;
    // Three votes are unanimous, 2-0 is a majority and 2-1 is split.
    if (w == 3) {
      d.lines[1] = "the winner by unanimous decision... ";
      d.lines[2] = "..." + name + "!";
    } else if (l == 0) {
      d.lines[1] = "the winner by majority decision... ";
      d.lines[2] = name + "!";
    } else {
      d.lines[1] = "the winner by split decision...";
      d.lines[2] = name + "!";
    }
    return d;
  }
  // What remains is 0-0, 1-1 or a single vote against none, each with its own wording.
  d.matchWinner = 0;
  if (r == 0 && b == 0) {
    d.lines[1] = "all three judges have scored this contest...";
    d.lines[2] = "as a unanimous draw!";
  } else if (r == b) {
    d.lines[1] = "the judges have been unable to reach a majority decision...";
    d.lines[2] = "and so the contest has been declared a draw!";
  } else {
    d.lines[1] = "the judges have scored this contest...";
    d.lines[2] = "as a majority draw!";
  }
  return d;
}

std::string judgeCardLine(int judge, int redPoints, int bluePoints, const std::string& redName,
                          const std::string& blueName) {
  const std::string head = "Judge " + std::to_string(judge) + " scored the fight ";
  // The higher total is printed first whichever corner it belongs to, so blue winning 98-95 does
  // not read as 95-98.
  if (redPoints > bluePoints)
    return head + std::to_string(redPoints) + "-" + std::to_string(bluePoints) + ", in favour of " + redName + ".";
  if (bluePoints > redPoints)
    return head + std::to_string(bluePoints) + "-" + std::to_string(redPoints) + ", in favour of " + blueName + ".";
  return head + "even at " + std::to_string(redPoints) + "-" + std::to_string(bluePoints) + ".";
}

}  // namespace gm
