/*
 * Locks a toy's card while its unlock status is Coin, and holds the text that shows the price.
 */
#pragma once

#include "game/tryfidgets/panel/TryFidgetsUnlockBehaviour.h"

class Text;

/// The lock that sells a sandbox toy for coins.
class TryFidgetsCoinUnlockBehaviour : public TryFidgetsUnlockBehaviour {
public:
    struct Setup {
        BaseUnlockBehaviour::Setup lock;
        Ref<Text> priceText;
    };

    // Only the lock part is moved from, so priceText can still be read afterwards.
    explicit TryFidgetsCoinUnlockBehaviour(Setup setup)
        : TryFidgetsUnlockBehaviour(std::move(setup.lock)), _priceText(setup.priceText) {}

private:
    void InitializeLockInternal() override { LockIfWaitingFor(UnlockType::Coin); }
    void TryLock() override;

    Ref<Text> _priceText;
};
