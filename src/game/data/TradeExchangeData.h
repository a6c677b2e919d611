#pragma once

#include <vector>

class PropData;

/// What changed hands in one approved trade.
struct TradeExchangeData {
    std::vector<const PropData*> PlayerProps;    ///< What the player gave.
    std::vector<const PropData*> OpponentProps;  ///< What the opponent gave.
    float PlayerProfitRatio = 0;
};
