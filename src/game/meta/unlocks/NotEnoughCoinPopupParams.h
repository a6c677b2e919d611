#pragma once

#include <functional>

#include "game/data/GameContentTypes.h"
#include "sdk/navigation/ContentParams.h"

class PropData;

/// Told whether the player got the prop. It may be called after whoever asked is gone.
using UnlockCallback = std::function<void(bool unlocked, const PropData& prop)>;

/// Offers a prop for a video in place of the coins that the player lacks.
struct NotEnoughCoinPopupParams : PopupParams {
    NotEnoughCoinPopupParams(const PropData& prop, UnlockCallback onUnlock)
        : PopupParams(GameContentTypes::kNotEnoughCoinPopup), Prop(prop), OnUnlockCallback(std::move(onUnlock)) {}

    const PropData& Prop;
    UnlockCallback OnUnlockCallback;  ///< May be empty.
};
