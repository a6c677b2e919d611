/*
 * Feeds pairs of money spent and money returned to two calculators that sum profit across calls.
 */
#include "game/trading/ProfitCalculators.h"

#include "support/RuntimeTest.h"

namespace {

using ProfitCalculatorTest = RuntimeTest;

TEST_F(ProfitCalculatorTest, ValuationCountsOnlyGainsAndCapsOnlyWhatAGainReturns) {
    ValuationProfitCalculator calculator;
    EXPECT_EQ(calculator.CalculateProfitRatio(0, 500), 0);
    // The gain of 50 on 200 gives 0.25, and the loss after it adds nothing. Then 200 on 100 brings
    // the sum to 2.25, returned as 1, but a call without gain returns it uncapped.
    EXPECT_EQ(calculator.CalculateProfitRatio(200, 250), 0.25f);
    EXPECT_EQ(calculator.CalculateProfitRatio(200, 100), 0.25f);
    EXPECT_EQ(calculator.CalculateProfitRatio(100, 300), 1);
    EXPECT_EQ(calculator.CalculateProfitRatio(100, 100), 2.25f);
    calculator.Reset();
    EXPECT_EQ(calculator.CalculateProfitRatio(100, 100), 0);
}

TEST_F(ProfitCalculatorTest, DefaultCountsLossesButNeverGoesIntoDebt) {
    DefaultProfitCalculator calculator(400);
    // The loss of 400 stops at 0, so the next gain gives 300 / 400 = 0.75 and the loss of 100
    // leaves 200 / 400.
    EXPECT_EQ(calculator.CalculateProfitRatio(500, 100), 0);
    EXPECT_EQ(calculator.CalculateProfitRatio(100, 400), 0.75f);
    EXPECT_EQ(calculator.CalculateProfitRatio(200, 100), 0.5f);
}

}  // namespace
