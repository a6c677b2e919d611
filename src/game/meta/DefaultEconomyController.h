#pragma once

#include "engine/core/Random.h"
#include "game/meta/BaseEconomyController.h"

/// A flat economy that needs no price table.
class DefaultEconomyController : public BaseEconomyController {
public:
    int GetItemPrice(ItemRank itemRank, int tier) const override {
        return static_cast<int>(itemRank) * 100 + tier * 10 + 100;
    }
    int GetLevelCoinEarn(int /*level*/) const override { return Random::Range(100, 200); }
};
