/*
 * Carries one zone's purchase from the click to the event that tells the room about it.
 * ToggleRewardedButton binds the click either to a video or directly to the press action, and both
 * ways end in Press, which stores the level, refreshes the display, takes coins if due and chooses
 * the next mode. Levels and their maximum come from the subclass, while prices and mode are cached
 * here. Initialize must come first, since the maximum is looked up through the stored controller.
 */
#include "game/meta/upgrades/UpgradeButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/foundation/KiloFormatter.h"
#include "game/foundation/SaturatingMath.h"
#include "game/meta/upgrades/UpgradeButtonsController.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

struct UpgradeButtonEvents {
    Event<UpgradeButton&> pressed;
    Event<UpgradeButton&> initialized;
};

void ReportNoConnection() {
    Nav::Overlay().Open(CommonContentTypes::kNoInternetOverlay);
    Log::Info("Please provide better internet connection!");
}

}  // namespace

Event<UpgradeButton&>& UpgradeButton::UpgradeButtonPressed() {
    return Slot<UpgradeButtonEvents>().pressed;
}
Event<UpgradeButton&>& UpgradeButton::UpgradeButtonInitialized() {
    return Slot<UpgradeButtonEvents>().initialized;
}

void UpgradeButton::Initialize(UpgradeButtonsController& controller) {
    _upgradeButtonsController = controller;
    ToggleUpgradeButton(true);
    // Must follow the call that shows the button, which would otherwise undo the hiding of a zone
    // already at its maximum.
    HideButtonIfMaxLevelReached();
    UpdateLevelText();
    UpdatePrice();
    UpgradeButtonInitialized().Raise(*this);
}

void UpgradeButton::Dispose() {
    _setup.button->Clicked.UnsubscribeAll(this);
    ToggleUpgradeButton(false);
}

int UpgradeButton::NextUpgradeLevel() const {
    return SaturatingAdd(CurrentUpgradeLevel(), 1);
}

bool UpgradeButton::CanBeUpgraded() const {
    // Relies on the price cached by UpdatePrice, which must therefore run after a level change and
    // before the mode is chosen.
    return PlayerData::CurrencyAmount() >= _nextUpgradePrice;
}

void UpgradeButton::ToggleUpgradeButton(bool shown) {
    _isActive = shown;
    GetObject().SetActive(shown);
}

void UpgradeButton::ToggleRewardedButton(bool rewarded) {
    _isRewardedButton = rewarded;
    ChangeButtonAction(rewarded ? Action([this] { WatchVideo(); }) : ValidPressAction());
    _setup.rewardedContainer->SetActive(rewarded);
    _setup.priceContainer->SetActive(!rewarded);
}

void UpgradeButton::ToggleButtonInteractable(bool interactable) {
    _setup.button->SetInteractable(interactable);
    for (const Face* face : {&_setup.plate, &_setup.levelBadge}) {
        face->shape->SetStyle(interactable ? face->enabled : face->disabled);
    }
}

void UpgradeButton::OnEnable() {
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        // Tested when the delayed call runs, not when it is scheduled, so a button hidden in the
        // meantime keeps its mode.
        if (_isActive) UpdateRewardedState();
    });
}

void UpgradeButton::Press() {
    if (!IncreaseUpgradeLevel()) return Log::Info("You have no valid internet connection");
    HideButtonIfMaxLevelReached();
    UpdateLevelText();
    UpdatePrice();
    // UpdatePrice has already moved on, so the current price is that of the level just bought:
    // going from 2 to 3 costs the price of level 3. This must precede UpdateRewardedState, which
    // overwrites the mode tested here and needs the reduced balance.
    if (!_isRewardedButton) UpgradeButtonsController::DecreaseCoin(_currentUpgradePrice);
    UpdateRewardedState();
    UpgradeButtonPressed().Raise(*this);
}

void UpgradeButton::WatchVideo() {
    _setup.rewardedButtonBehaviour->Watch(this, [this](bool watched) {
        if (watched) ValidPressAction()();
    });
}

Action UpgradeButton::ValidPressAction() {
    // The connection is read when the action is built. For coins that is at the last toggle, for a
    // video after it has been watched; IncreaseUpgradeLevel checks again at the press itself.
    if (!InternetConnectionController::HasConnection()) return ReportNoConnection;
    return [this] { Press(); };
}

void UpgradeButton::ChangeButtonAction(Action action) {
    // Drops the previous action first, so that one click does not run both the old and the new
    // one.
    _setup.button->Clicked.UnsubscribeAll(this);
    _setup.button->Clicked.Subscribe(this, std::move(action));
}

bool UpgradeButton::IncreaseUpgradeLevel() {
    if (!InternetConnectionController::HasConnection()) return false;
    // With a maximum of 5, level 4 becomes 5, and a press at 5 would store 5 again rather than 6.
    StoreUpgradeLevel(std::clamp(NextUpgradeLevel(), 0, MaxUpgradeLevel(_upgradeButtonsController->Room())));
    return true;
}

void UpgradeButton::HideButtonIfMaxLevelReached() {
    if (MaxUpgradeLevel(_upgradeButtonsController->Room()) < NextUpgradeLevel()) ToggleUpgradeButton(false);
}

void UpgradeButton::UpdateLevelText() {
    _setup.upgradeLevelText->SetText("LVL " + ToText(CurrentUpgradeLevel()));
}

void UpgradeButton::UpdatePrice() {
    _currentUpgradePrice = UpgradeButtonsController::GetUpgradePrice(CurrentUpgradeLevel());
    _nextUpgradePrice = UpgradeButtonsController::GetUpgradePrice(NextUpgradeLevel());
    _setup.upgradePriceText->SetText(KiloFormatter::KiloFormat(_nextUpgradePrice));
}
