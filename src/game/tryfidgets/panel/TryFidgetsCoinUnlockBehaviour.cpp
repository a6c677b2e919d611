/*
 * Puts the toy's price on a coin lock, whose button tries to open it and shakes the card on
 * failure.
 */
#include "game/tryfidgets/panel/TryFidgetsCoinUnlockBehaviour.h"

#include "engine/ui/Text.h"
#include "game/foundation/KiloFormatter.h"

void TryFidgetsCoinUnlockBehaviour::TryLock() {
    SetButtonAction([this] {
        if (!TryOpen()) Card().Element().ShakeElement();
    });
    _priceText->SetText(KiloFormatter::KiloFormat(Data().UnlockPrice()));
    ToggleLock(true);
}
