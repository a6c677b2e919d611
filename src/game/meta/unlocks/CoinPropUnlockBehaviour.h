/*
 * Adds a price label and a coin purchase to the prop lock.
 */
#pragma once

#include "game/meta/unlocks/PropUnlockBehaviour.h"

class Text;

/// The lock that sells its prop for coins.
class CoinPropUnlockBehaviour : public PropUnlockBehaviour {
public:
    struct Setup {
        PropUnlockBehaviour::Setup card;
        Ref<Text> priceText;
    };

    // Naming Rewarded as the foreign type makes this lock switch itself off on props of that type.
    explicit CoinPropUnlockBehaviour(Setup setup)
        : PropUnlockBehaviour(std::move(setup.card), UnlockType::Rewarded), _priceText(setup.priceText) {}

private:
    void TryLock() override;
    bool UnlockItem() override;

    Ref<Text> _priceText;
};
