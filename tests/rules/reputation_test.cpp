/*
 * Tests whether a boxer will talk to a manager at all. meetsManagerReputation looks at past
 * treatment first: an unhappy boxer refuses, and a contented one with PlayerStable 333 agrees.
 * Otherwise the manager's fights, win percentage and best ranking are measured against the band
 * holding the boxer's ranking, and the mix of shortfalls selects the text.
 */
#include <gtest/gtest.h>

#include "rules/reputation.h"

namespace gm {
namespace {

const char* const acceptText =
    "From the look of your reputation, I think you're in a position to talk business with my client. Let's see if "
    "we can make a deal.";
const char* const nothingText =
    "You don't have anywhere near a good enough reputation to be of any interest to my client. Sorry, it's not "
    "even worth us talking numbers.";
const char* const unhappyText =
    "My client's not happy with the way you managed him before, so he's not prepared to discuss another contract "
    "with you at this time.";
const char* const welcomeBackText =
    "You've treated my client well in the past, so he's happy to discuss another deal with you.";

Boxer boxerAt(int ranking) {
  Boxer b;
  b.Ranking = ranking;
  return b;
}

// Rankings improve downwards, so a smaller highestRank makes a stronger record.
Player record(int fights, int winPercent, int highestRank) {
  Player p;
  p.TotalFights = fights;
  p.TotalWinPercent = winPercent;
  p.HighestRank = highestRank;
  return p;
}

TEST(ManagerReputation, ANewManagerPassesOnlyInTheRookieZone) {
  // A default record falls short on all three counts in every band above the rookies, hence the
  // bluntest refusal. From 95 on nothing is asked.
  const Player fresh;
  for (int r = 1; r <= 100; ++r) {
    const ReputationVerdict v = meetsManagerReputation(boxerAt(r), fresh);
    EXPECT_EQ(v.accepted, r >= 95) << r;
    EXPECT_EQ(v.text, r >= 95 ? acceptText : nothingText) << r;
  }
}

// Each band at its bounds: the bound itself passes, one short of it misses.
TEST(ManagerReputation, EachBandAcceptsAtItsBoundsAndRefusesOneShort) {
  // A ranking range, then the least fights, the least win percentage and the worst best-ranking
  // allowed, which equals the band's lower end. A boxer ranked 36 is thus judged by 50, and a
  // manager whose best is 51 fails.
  struct Band {
    int from, to, fights, win, best;
  } bands[] = {{71, 94, 6, 40, 94}, {51, 70, 15, 60, 70}, {36, 50, 20, 60, 50}, {16, 35, 20, 65, 35},
               {6, 15, 25, 70, 15}, {1, 5, 30, 80, 5}};
  for (const Band& b : bands) {
    for (int r : {b.from, b.to}) {
      EXPECT_TRUE(meetsManagerReputation(boxerAt(r), record(b.fights, b.win, b.best)).accepted) << r;
      EXPECT_FALSE(meetsManagerReputation(boxerAt(r), record(b.fights - 1, b.win, b.best)).accepted) << r;
      EXPECT_FALSE(meetsManagerReputation(boxerAt(r), record(b.fights, b.win - 1, b.best)).accepted) << r;
      EXPECT_FALSE(meetsManagerReputation(boxerAt(r), record(b.fights, b.win, b.best + 1)).accepted) << r;
    }
  }
}

TEST(ManagerReputation, EachShortfallHasItsOwnText) {
  // Ranked 60: at least 15 fights, 60 percent, a best ranking of 70.
  struct Case {
    // Three yes-or-no tests give eight combinations, one row for each. Against 15, 60 and 70, a
    // value of 14, 59 or 71 is the smallest possible miss.
    int fights, win, best;
    bool accepted;
    const char* text;
  } cases[] = {
      {15, 60, 70, true, acceptText},
      {15, 60, 71, false,
       "It looks like you have a decent record, but you just don't have experience of managing fighters of my "
       "client's ranking. Sorry, we're looking for somebody who knows how to manage better fighters."},
      {15, 59, 70, false,
       "You've certainly managed some half-decent fighters, but your boxers just seem to lose too many fights. "
       "We're looking for somebody with a better win percentage. Sorry!"},
      {14, 60, 70, false,
       "It looks like you might be fit to manage my client in the future, but at the moment you just don't have "
       "enough fights under your belt. We're looking for somebody who has decent experience. Sorry!"},
      {15, 59, 71, false,
       "You've got experience of a good amount of fights, but your fighters lose too often, and you've never "
       "managed anybody as of a high enough ranking to be of interest to my client. Sorry!"},
      {14, 60, 71, false,
       "You've got a decent win percentage, but it's based on too few fights, and none of those fights have been "
       "of high enough ranking to make you of interest to my client. Sorry!"},
      {14, 59, 70, false,
       "I see that you've managed some fighters of decent rankings, but you've not been able to get enough wins "
       "from the few fights you've been involved with. Sorry, but you need more fights and more wins under your "
       "belt before my client will be interested in you."},
      {14, 59, 71, false, nothingText},
  };
  for (const Case& c : cases) {
    const ReputationVerdict v = meetsManagerReputation(boxerAt(60), record(c.fights, c.win, c.best));
    EXPECT_EQ(v.accepted, c.accepted) << c.fights << " " << c.win << " " << c.best;
    EXPECT_EQ(v.text, c.text) << c.fights << " " << c.win << " " << c.best;
  }
}

TEST(ManagerReputation, AFormerStableBoxerIsJudgedByHowHeLeft) {
  const Player fresh;
  // Good enough for any band, so when this manager is refused below, the record cannot be the
  // reason.
  const Player star = record(200, 95, 1);
  Boxer content = boxerAt(3);
  content.PlayerStable = 333;
  // Ranked 3, he would want 30 fights from a stranger. A new manager has none, so the acceptance
  // comes from the 333 alone.
  EXPECT_TRUE(meetsManagerReputation(content, fresh).accepted);
  EXPECT_EQ(meetsManagerReputation(content, fresh).text, welcomeBackText);

  // Unhappy comes first: whatever the record, also in the rookie zone.
  for (int r : {3, 60, 95, 100}) {
    // 333 earned a welcome above while the boxer was happy; here it must not outweigh his
    // unhappiness.
    for (int stable : {0, 333}) {
      Boxer unhappy = boxerAt(r);
      unhappy.PlayerStable = stable;
      unhappy.HappyWithPlayer = 0;
      for (const Player& p : {fresh, star}) {
        const ReputationVerdict v = meetsManagerReputation(unhappy, p);
        EXPECT_FALSE(v.accepted) << r;
        EXPECT_EQ(v.text, unhappyText) << r;
      }
    }
  }
}

}  // namespace
}  // namespace gm
