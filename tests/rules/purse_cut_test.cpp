/*
 * Tests haggling over the purse: purseCutAccepted decides whether a cut leaves the other side
 * enough against its table share, judgeProposedCut puts the answer into words, and stepCut holds a
 * cut within 1 to 100.
 */
#include <gtest/gtest.h>

#include "rules/purse_cut.h"

namespace gm {
namespace {

TEST(PurseCutAccepted, LargestAcceptedCutForEveryTableShare) {
  struct Case {
    int table, largest;
  } cases[] = {{80, 28}, {75, 33}, {70, 37}, {60, 46}, {45, 60}, {40, 64}, {30, 73}, {25, 78}};
  // Two neighbouring cuts fix the limit. With a table share of 45 the opening cut is 55; 60 is
  // still accepted and 61 is not.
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
  // The refusal quotes what the cut would leave, 100 - 61 = 39, not the table share of 45.
  const CutAnswer no = judgeProposedCut(61, 45);
  EXPECT_FALSE(no.accepted);
  EXPECT_EQ(no.reply,
            "I would expect more than 39% of the fight purse for my boy. The terms need to be closer to what I "
            "offered you.");
  EXPECT_EQ(judgeProposedCut(100, 70).reply.rfind("I would expect more than 0% of", 0), 0u);
}

TEST(StepCut, StaysWithinOneToHundred) {
  struct Case {
    int cut, step, out;
  } cases[] = {{1, -10, 1}, {1, -1, 1}, {5, -10, 1}, {11, -10, 1}, {12, -10, 2}, {95, 10, 100},
               {100, 1, 100}, {99, 1, 100}, {90, 10, 100}, {55, 1, 56}, {55, -1, 54}, {55, 10, 65}};
  for (const Case& c : cases) EXPECT_EQ(stepCut(c.cut, c.step), c.out) << c.cut << " " << c.step;
}

}  // namespace
}  // namespace gm
