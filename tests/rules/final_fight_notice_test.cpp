/*
 * Checks that the last fight of a contract is recognised alike just before its booking is recorded
 * and just after, and that boxers further from the end, or without a contract, get no notice.
 */
#include <gtest/gtest.h>

#include "rules/booking.h"
#include "rules/contracts.h"
#include "rules/final_fight_notice.h"

namespace gm {
namespace {

TEST(WarnFinalContractFight, BeforeAndAfterTheBookingAgree) {
  World w;
  for (int l = 1; l <= totalBoxers; ++l) w.boxer[l].Ranking = l;
  Boxer& b = w.boxer[7];
  b.FirstName = "Ray", b.Surname = "Stone";
  startContract(b, ContractTerms{3, 40, 90, "None"});
  // The contract promises 3 fights. With 2 booked, Before counts the coming one (2 + 1), and After
  // reads the 3 that recordBooking left; with 1 booked both see 2.
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (auto [booked, final] : cases) {
    World v = w;
    v.boxer[7].FightsBooked = booked;
    EXPECT_EQ(warnFinalContractFight(v.boxer[7], BookingMoment::Before).has_value(), final) << booked;
    recordBooking(v, 7, 8, 40, 2);
    EXPECT_EQ(warnFinalContractFight(v.boxer[7], BookingMoment::After).has_value(), final) << booked;
    EXPECT_EQ(v.boxer[7].ContractExpiring == 1, final) << booked;
  }
  b.FightsBooked = 2;
  EXPECT_EQ(*warnFinalContractFight(b, BookingMoment::Before),
            "You've just booked Ray Stone for his final fight under contract with us. If you don't offer him a new "
            "contract once that fight is over, he'll be free to sign with another manager.");
  Boxer free;  // no contract: 999 promised fights
  EXPECT_FALSE(warnFinalContractFight(free, BookingMoment::Before));
}

}  // namespace
}  // namespace gm
