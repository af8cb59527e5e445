#pragma once
#include <gtest/gtest.h>

#include "model/boxer.h"
#include "rules/contracts.h"

namespace gm::testing {

// A computer manager's contract has just begun for b on the terms t: a
// signing and a renewal leave the same marks.
inline void expectNewComputerContract(const Boxer& b, const ContractTerms& t) {
  EXPECT_EQ(b.PromiseFights, t.PromiseFights);
  EXPECT_EQ(b.PromisePurse, t.PromisePurse);
  EXPECT_EQ(b.PromiseRank, t.PromiseRank);
  EXPECT_EQ(b.PromiseTitleShot, t.PromiseTitleShot);
  EXPECT_EQ(b.ContractExpired, 0);
  EXPECT_EQ(b.ContractExpiring, 0);
  EXPECT_EQ(b.PlayerStable, 0);
  EXPECT_EQ(b.HappyWithPlayer, 1);
}

}  // namespace gm::testing
