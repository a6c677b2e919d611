#pragma once

#include "game/meta/unlocks/NotEnoughCoinPopupParams.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Sells props for coins.
class ShopController : public SingletonBehaviour<ShopController> {
public:
    /// Takes the price, or offers a video when the coins fall short. Granting the prop is the callback's job.
    void UnlockItemWithCoin(const PropData& prop, UnlockCallback onUnlock);
};
