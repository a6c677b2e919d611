/*
 * Turns the values of both sides of a trade into a running ratio for the level. One calculator
 * measures gain relative to what the player gave, the other measures it in absolute value against
 * a goal.
 */
#include "game/trading/ProfitCalculators.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

float ValuationProfitCalculator::CalculateProfitRatio(float playerTradeValue, float opponentTradeValue) {
    Log::Info(fmt::format("Opponent current trade  value :{}", opponentTradeValue));
    Log::Info(fmt::format("Player current trade value :{}", playerTradeValue));
    // Nothing given means no share to work out, and the division below would fail.
    if (playerTradeValue == 0) return _totalRatio;

    const float ratio = opponentTradeValue / playerTradeValue - 1;
    if (ratio <= 0) return _totalRatio;

    Log::Info(fmt::format("current trade profit ratio :{}", ratio));
    // Giving 10 for 15 adds 15 / 10 - 1 = 0.5.
    _totalRatio += ratio;
    Log::Info(fmt::format("Total trade profit ratio :{}", _totalRatio));
    return std::min(1.0f, _totalRatio);
}

float DefaultProfitCalculator::CalculateProfitRatio(float playerTradeValue, float opponentTradeValue) {
    Log::Info(fmt::format("Current level total profit : {}", _totalProfit));
    Log::Info(fmt::format("Opponent total value :{}", opponentTradeValue + 1));
    Log::Info(fmt::format("Player total value :{}", playerTradeValue + 1));
    Log::Info(fmt::format("Current trade profit:{}", opponentTradeValue - playerTradeValue));
    // A loss never takes the total below zero: from 3, giving 5 for 1 leaves 0, not -1. With a
    // goal of 10, a gain of 4 then returns 0.4.
    _totalProfit = std::max(0.0f, _totalProfit + opponentTradeValue - playerTradeValue);
    return _totalProfit / _requiredProfitToComplete;
}
