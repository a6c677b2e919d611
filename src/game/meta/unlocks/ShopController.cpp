/*
 * Compares the coin balance with the prop's price, then either deducts the price and reports
 * success, or passes the callback on to a popup.
 */
#include "game/meta/unlocks/ShopController.h"

#include "game/data/PlayerData.h"
#include "game/data/PropData.h"
#include "sdk/navigation/Nav.h"

void ShopController::UnlockItemWithCoin(const PropData& prop, UnlockCallback onUnlock) {
    const std::int64_t price = prop.GetValue();
    if (PlayerData::CurrencyAmount() < price) {
        Nav::Popup().Register(std::make_shared<NotEnoughCoinPopupParams>(prop, std::move(onUnlock)));
        return;
    }
    PlayerData::AddCurrency(-price);
    if (onUnlock) onUnlock(true, prop);
}
