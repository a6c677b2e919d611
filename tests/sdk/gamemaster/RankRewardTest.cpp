/*
 * Checks a table of ranks against the coins they earn from a pot.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "sdk/gamemaster/RankReward.h"

TEST(RankRewardTest, SharesThePotInTensAndSaturates) {
    // Halves go to the even ten: 25 gives 20 and 35 gives 40. The huge multiplier stops at
    // 2,147,483,640, the largest multiple of ten an int holds, and NAN pays nothing.
    const struct {
        int rank, paidRanks, pot;
        float multiplier;
        int coins;
    } cases[] = {{1, 100, 10'000, 1, 790},  {2, 100, 10'000, 1, 560},
                 {3, 100, 10'000, 1, 440},  {99, 100, 10'000, 1, 40},
                 {100, 100, 10'000, 1, 30}, {101, 100, 10'000, 1, 0},
                 {1, 10, 1000, 1, 190},     {2, 10, 1000, 1, 140},
                 {10, 10, 1000, 1, 60},     {1, 100, 10'000, 2, 1580},
                 {1, 0, 1000, 1, 0},        {1, 1, 25, 1, 20},
                 {1, 1, 35, 1, 40},         {1, 1, INT_MAX, 1e30f, 2'147'483'640},
                 {1, 10, 1000, NAN, 0},     {INT_MAX, INT_MAX, 1000, 1, 0}};
    for (const auto& [rank, paidRanks, pot, multiplier, coins] : cases) {
        EXPECT_EQ(RankReward(rank, paidRanks, pot, multiplier), coins) << rank << " of " << paidRanks << ", " << pot;
    }
}
