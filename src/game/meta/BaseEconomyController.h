#pragma once

#include "game/meta/IEconomyController.h"

/// The formulas that all economies share.
class BaseEconomyController : public IEconomyController {
public:
    float GetLeaderboardScore(float earnedCoin, float tradeRatio) const override;
    float GetUpgradePrice(int upgradeLevel) const override;

protected:
    /// How earnings and costs grow with a level: nearly twice the level at first, and steeper from about 20 on.
    static float LevelPolynomial(int level);
};
