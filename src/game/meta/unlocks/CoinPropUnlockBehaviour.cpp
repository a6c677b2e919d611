/*
 * Sells a prop for coins: TryLock shows the price and arms the button, and a press passes the
 * purchase to ShopController.
 */
#include "game/meta/unlocks/CoinPropUnlockBehaviour.h"

#include "engine/ui/Text.h"
#include "game/foundation/KiloFormatter.h"
#include "game/meta/unlocks/ShopController.h"
#include "game/props/ItemController.h"
#include "game/props/PlayerPropController.h"

void CoinPropUnlockBehaviour::TryLock() {
    SetButtonAction([this] { UnlockItem(); });
    ToggleLock(true);
    _priceText->SetText(KiloFormatter::KiloFormat(Data()->GetValue()));
}

bool CoinPropUnlockBehaviour::UnlockItem() {
    if (!UnlockAllowed()) return false;
    // A video may outlast the card, and the player must get the prop all the same.
    const Ref<CoinPropUnlockBehaviour> lock = this;
    ShopController::Instance()->UnlockItemWithCoin(*Data(), [lock](bool unlocked, const PropData& prop) {
        if (!unlocked) return;
        ItemController::Instance()->UnlockItem(prop.ID(), UnlockType::Unlocked);
        // The prop is unlocked above even if the card is gone; only the lock's own cleanup needs
        // the card.
        if (lock && PlayerPropController::Instance()->IsUnlocked(prop)) lock->Dispose();
    });
    // Says that the shop was asked, not that the prop was bought.
    return true;
}
