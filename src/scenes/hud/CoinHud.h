#pragma once

#include "game/ui/hud/CurrencyElement.h"
#include "game/ui/hud/MovingCoinAnimator.h"
#include "scenes/kit/Place.h"

/// The one coin counter, top left over every panel, and the coins that fly to it.
struct CoinHud {
    /// Comes before the screens that use the others.
    static void Build(GameObject& root);

    static CurrencyElement& Counter();
    /// A flight that bursts from the middle of the place and is drawn over whatever else is on screen.
    static MovingCoinAnimator& AddFlight(UiParent parent, const Anchoring& place, int coins = 10);
};
