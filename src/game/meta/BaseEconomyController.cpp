#include "game/meta/BaseEconomyController.h"

#include <cmath>

#include "game/data/GameConfig.h"

float BaseEconomyController::GetLeaderboardScore(float earnedCoin, float tradeRatio) const {
    return (tradeRatio * 0.25f + 1) * earnedCoin;
}

float BaseEconomyController::GetUpgradePrice(int upgradeLevel) const {
    return LevelPolynomial(upgradeLevel) * static_cast<float>(GameConfig::UpgradeCostBaseFactor().Value());
}

float BaseEconomyController::LevelPolynomial(int level) {
    // Prices are truncated from this, so the order of the operations is part of the balance.
    const auto x = static_cast<float>(level);
    const float curve = std::pow(x, 4.0f) * 4.24573e-05f + std::pow(x, 3.0f) * 8.38431e-04f + x * x * -0.0283203f;
    const float line = x * 2.06095f - 0.478426f;
    return line + curve;
}
