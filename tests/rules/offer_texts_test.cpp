/*
 * Checks that fightOfferOpening names its first boxer as the listener's fighter and its second as
 * the speaker's; swapped arguments would misname both.
 */
#include <gtest/gtest.h>

#include "rules/offer_texts.h"

namespace gm {
namespace {

TEST(FightOfferOpening, NamesThePlayersBoxerFirst) {
  Boxer own, other;
  own.FirstName = "Ray", own.Surname = "Stone";
  other.FirstName = "Lou", other.Surname = "Marsh";
  EXPECT_EQ(fightOfferOpening(own, other),
            "How do you feel about a match between your fighter, Ray Stone and my boy, Lou Marsh? You can either "
            "accept the offer, reject the offer, or negotiate.");
}

}  // namespace
}  // namespace gm
