#pragma once

#include "game/data/PropEnums.h"

/// Every number of the game's economy.
class IEconomyController {
public:
    virtual ~IEconomyController() = default;

    /// A prop's coin price, which is also its value at the table. The tier is 1 to 3.
    virtual int GetItemPrice(ItemRank itemRank, int tier) const = 0;
    /// The coins for finishing a level at this player level.
    virtual int GetLevelCoinEarn(int level) const = 0;
    virtual float GetLeaderboardScore(float earnedCoin, float tradeRatio) const = 0;
    virtual float GetUpgradePrice(int upgradeLevel) const = 0;
};
