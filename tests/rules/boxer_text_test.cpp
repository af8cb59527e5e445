/*
 * Checks the texts that describe a boxer: morale words, name, record and birth line, champion
 * mark, percentages and the columns of his fight history. The formatters only read the values they
 * are given, so each case fills in a Boxer or HistoryEntry and compares the exact string.
 */
#include "rules/boxer_text.h"

#include <gtest/gtest.h>

#include "engine/numbers.h"

using namespace gm;

namespace {
Boxer recordHolder() {
  Boxer b;
  b.FirstName = "Marcus", b.Surname = "Hale", b.Ranking = 7;
  b.BirthDay = 9, b.BirthMonth = 11, b.BirthYear = 1990, b.Age = 24;
  b.Wins = 12, b.KOs = 8, b.Losses = 2, b.KOLosses = 1, b.Draws = 1;
  return b;
}
}  // namespace

TEST(BoxerText, MoraleWords) {
  // Only the whole numbers 0 to 6 have a word. 2.5 is not rounded to a neighbour but gives "Null",
  // like a value outside the scale.
  const std::pair<double, const char*> cases[] = {
      {0, "Very Unhappy"}, {1, "Unhappy"}, {2, "Disappointed"}, {3, "Satisfied"}, {4, "Optimistic"},
      {5, "Happy"},        {6, "Very Happy"}, {-1, "Null"},     {7, "Null"},      {2.5, "Null"},
  };
  for (auto [v, word] : cases) EXPECT_EQ(moraleWord(v), word) << v;
}

TEST(BoxerText, NameRecordAndBornLine) {
  Boxer b = recordHolder();
  EXPECT_EQ(formatBoxerName(b), "7. Marcus Hale");
  EXPECT_EQ(formatFightRecord(b), "W12(8)-L2(1)-D1");
  EXPECT_EQ(formatBornLine(b), "Born 9.11.1990 (Age 24). W12(8)-L2(1)-D1");
  EXPECT_EQ(formatFightRecord(Boxer{}), "W0(0)-L0(0)-D0");
}

TEST(BoxerText, ChampionMarkIsNeverPartOfTheName) {
  Boxer b = recordHolder();
  b.Ranking = 1;
  EXPECT_EQ(formatBoxerName(b), "1. Marcus Hale");
  EXPECT_EQ(championMarkFor(b), " (c)");
  b.Ranking = 2;
  EXPECT_EQ(championMarkFor(b), "");
}

TEST(BoxerText, PercentagesRoundHalvesUpwards) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "13%"}, {0.5, "1%"}, {87.5, "88%"}, {87.49, "87%"}, {100, "100%"}, {0, "0%"}, {66.666666666666671, "67%"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(percentText(v), text) << v;
  Boxer b;
  b.Energy = 87.5;
  EXPECT_EQ(conditionText(b), "88%");
  b.Energy = 87.49;
  EXPECT_EQ(conditionText(b), "87%");
}

// The manager's knock-out share is kept as a quotient of reals; halves it
// means must still round up, whatever the binary fractions make of them.
TEST(BoxerText, QuotientPercentagesLandOnTheHalfTheyMean) {
  // A share can fall on an exact half only when the wins divide by 8, as 1 in 8 does with 12.5, so
  // even win counts cover those cases.
  for (int wins = 2; wins <= 400; wins += 2) {
    for (int kos = 1; kos < wins; kos += 2) {
      const double pct = kos / (wins / 100.0);
      // Integer arithmetic keeps binary fractions out of the expected value: 7 in 56 gives (1400 +
      // 56) / 112 = 13, the rounded-up 12.5.
      const long expected = (200L * kos + wins) / (2L * wins);  // exact, halves up
      ASSERT_EQ(roundHalfUp(pct), expected) << kos << " in " << wins;
    }
  }
  EXPECT_EQ(percentText(7 / (56 / 100.0)), "13%");
}

TEST(BoxerText, HistoryRows) {
  using Row = std::array<std::string, historyColumns>;
  // An entry never filled in shows dashes for its empty texts and zeros for its numbers.
  EXPECT_EQ(historyRowTexts(HistoryEntry{}), (Row{"0.0.0", "-", "-", "-", "0", "0:0", "-"}));

  HistoryEntry ko;
  ko.Opponent = "Dean Rourke", ko.WinLoss = "Win", ko.ResultType = "KO", ko.Round = 4, ko.Mins = 2;
  ko.Secs = clockField(5), ko.Note = "Title Won", ko.Day = 18, ko.Month = 4, ko.Year = 2015;
  EXPECT_EQ(historyRowTexts(ko), (Row{"18.4.2015", "Win", "Dean Rourke", "KO", "4", "2:05", "Title Won"}));

  HistoryEntry pts;
  pts.WinLoss = "Loss", pts.ResultType = "Pts", pts.Round = 10, pts.Mins = 3, pts.Secs = clockField(0);
  // Column 5 is the time. Seconds set through clockField keep two digits, so 0 reads 3:00.
  EXPECT_EQ(historyRowTexts(pts)[5], "3:00");
  pts.Secs = 42;
  EXPECT_EQ(historyRowTexts(pts)[5], "3:42");
}
