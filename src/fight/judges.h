#pragma once
#include <array>
#include <string>

namespace gm {

// One corner's record of the running bout.
struct CornerTally {
  int JabsThrown = 0, JabsLanded = 0;
  int PowerPunchesThrown = 0, PowerPunchesLanded = 0;
  int RingGeneralshipScore = 0;
  int DefenceScore = 0;
  int TotalScoreJudge1 = 0, TotalScoreJudge2 = 0, TotalScoreJudge3 = 0;
  int TotalPointsJudge1 = 0, TotalPointsJudge2 = 0, TotalPointsJudge3 = 0;
  int RoundPoints = 10;
  int KnockdownCount = 0;
  int CutCheck = 0;

  int& totalScore(int judge);
  int& totalPoints(int judge);
  int totalPoints(int judge) const;
  bool operator==(const CornerTally&) const = default;
};

// A judge's weighted score of one corner's round (judge 1..3).
int judgeRoundScore(const CornerTally& t, int judge);

// The 10-point split of a round from the two round scores (knockdowns equal).
struct RoundSplit {
  int red = 10, blue = 10;
};
RoundSplit splitByScores(int redScore, int blueScore);
// The split when one boxer went down more often; same for every judge.
RoundSplit splitByKnockdowns(int redKnockdowns, int blueKnockdowns);

// Scores the round into the three cards and clears the round's tallies.
void scoreRound(CornerTally& red, CornerTally& blue);

// The winner by the judges' votes: a corner needs more votes than the other
// and at least two. 1 red, 2 blue, 0 draw.
int winnerByVotes(int redVotes, int blueVotes);

// The decision from the judges' votes, with its announcement.
struct Decision {
  int matchWinner = 0;  // 1 red, 2 blue, 0 draw
  std::array<std::string, 3> lines;
};
Decision decideByVotes(int redVotes, int blueVotes, const std::string& redFullName, const std::string& blueFullName);

// The line announcing one judge's card.
std::string judgeCardLine(int judge, int redPoints, int bluePoints, const std::string& redFullName,
                          const std::string& blueFullName);

}  // namespace gm
