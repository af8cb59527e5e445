/*
 * Decides whether a boxer's agent will talk to the player and words the answer. The boxer's own
 * history with the player is tested first and can settle the matter at once. Otherwise his ranking
 * picks one row of a table, and the player's three figures are tested against that row. Each mix
 * of passes and failures has its own reply, and in this part only three passes accept.
 */
#include "rules/reputation.h"

#include <iterator>

namespace gm {

namespace {
// fromRank is the smallest ranking number in the band. highestRank is the largest number the
// player's best ranking may have, since 1 is the top.
struct Band {
  int fromRank, fights, winPercent, highestRank;
};
// From the bottom of the ranking up; the rookie zone passes every manager.
constexpr Band bands[] = {
    {95, 0, 0, noBoxer}, {71, 6, 40, 94}, {51, 15, 60, 70}, {36, 20, 60, 50},
    {16, 20, 65, 35},    {6, 25, 70, 15}, {1, 30, 80, 5},
};
}  // namespace

ReputationVerdict meetsManagerReputation(const Boxer& b, const Player& p) {
  if (b.HappyWithPlayer != 1)
    return {false,
            "My client's not happy with the way you managed him before, so he's not prepared to discuss another "
            "contract with you at this time."};
  if (b.PlayerStable == 333)
    return {true, "You've treated my client well in the past, so he's happy to discuss another deal with you."};

  // The last row is the fallback, so band still points at a row if a ranking below 1 matches none.
  const Band* band = &bands[std::size(bands) - 1];
  for (const Band& x : bands) {
    // The rows run from high fromRank to low, so the first match is the right one: ranking 40
    // misses 95, 71 and 51 and stops at 36, which asks for 20 fights, 60 percent and a best
    // ranking of 50 or better.
    if (b.Ranking >= x.fromRank) {
      band = &x;
      break;
    }
  }
  const bool fights = p.TotalFights >= band->fights;
  const bool wins = p.TotalWinPercent >= band->winPercent;
  const bool rank = p.HighestRank <= band->highestRank;

  if (fights && wins && rank)
    return {true,
            "From the look of your reputation, I think you're in a position to talk business with my client. Let's "
            "see if we can make a deal."};
  // The order counts from here on: three passes have already returned, so this case means that
  // only the ranking fell short.
  if (fights && wins)
    return {false,
            "It looks like you have a decent record, but you just don't have experience of managing fighters of my "
            "client's ranking. Sorry, we're looking for somebody who knows how to manage better fighters."};
  if (fights && rank)
    return {false,
            "You've certainly managed some half-decent fighters, but your boxers just seem to lose too many fights. "
            "We're looking for somebody with a better win percentage. Sorry!"};
  if (wins && rank)
    return {false,
            "It looks like you might be fit to manage my client in the future, but at the moment you just don't "
            "have enough fights under your belt. We're looking for somebody who has decent experience. Sorry!"};
  // The pairs are used up, so one flag still true means the other two failed.
  if (fights)
    return {false,
            "You've got experience of a good amount of fights, but your fighters lose too often, and you've never "
            "managed anybody as of a high enough ranking to be of interest to my client. Sorry!"};
  if (wins)
    return {false,
            "You've got a decent win percentage, but it's based on too few fights, and none of those fights have "
            "been of high enough ranking to make you of interest to my client. Sorry!"};
  if (rank)
    return {false,
            "I see that you've managed some fighters of decent rankings, but you've not been able to get enough "
            "wins from the few fights you've been involved with. Sorry, but you need more fights and more wins "
            "under your belt before my client will be interested in you."};
  return {false,
          "You don't have anywhere near a good enough reputation to be of any interest to my client. Sorry, it's "
          "not even worth us talking numbers."};
}

}  // namespace gm
