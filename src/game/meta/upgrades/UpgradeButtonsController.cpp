/*
 * Starts the zone buttons and revisits the active ones after each press, because a purchase
 * changes the coins that all of them draw on. The room is stored before the buttons are
 * initialised, since they ask it for their maximum level.
 */
#include "game/meta/upgrades/UpgradeButtonsController.h"

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/foundation/SaturatingMath.h"
#include "game/meta/IEconomyController.h"
#include "game/meta/upgrades/UpgradeButton.h"
#include "game/meta/upgrades/UpgradeController.h"

int UpgradeButtonsController::GetUpgradePrice(int level) {
    return TruncateToInt(GameController::Instance()->EconomyController().GetUpgradePrice(level));
}

void UpgradeButtonsController::DecreaseCoin(int amount) {
    // Widened before the sign is changed, so that negating the lowest int cannot overflow.
    PlayerData::AddCurrency(-std::int64_t{amount});
}

void UpgradeButtonsController::Initialize(UpgradeController& room) {
    _upgradeController = room;
    for (const Ref<UpgradeButton>& button : _setup.upgradeButtons) button->Initialize(*this);
    SetButtonsType();
    UpgradeButton::UpgradeButtonPressed().Subscribe(this, &UpgradeButtonsController::SetButtonsType);
}

void UpgradeButtonsController::Dispose() {
    for (const Ref<UpgradeButton>& button : _setup.upgradeButtons) button->Dispose();
    UpgradeButton::UpgradeButtonPressed().UnsubscribeAll(this);
}

void UpgradeButtonsController::SetButtonsType() {
    for (const Ref<UpgradeButton>& button : _setup.upgradeButtons) {
        if (!button->IsActive()) continue;
        // The mode is settled first, because the next call reads it to decide whether the button
        // can be pressed.
        button->UpdateRewardedState();
        button->UpdateButtonInteractable();
    }
}
