/*
 * Sends each press and drag position to the board, clicks the pop found there, and tells listeners
 * how full the board is. The events are static, so a listener such as the game controller needs no
 * toy in hand to subscribe. Filling the board again is left to a caller of RefreshPops or, under
 * the new interstitial system, to the claiming of coins.
 */
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/foundation/InputController.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/minigames/popit/PopRay.h"
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"

namespace {

struct PoppingEvents {
    Event<> fullyPopped;
    Event<Vec2> halflyPopped;
    Event<float> popped;
};

}  // namespace

Event<>& TryFidgetPopItPlayerBehaviour::FidgetFullyPopped() {
    return Slot<PoppingEvents>().fullyPopped;
}

Event<Vec2>& TryFidgetPopItPlayerBehaviour::FidgetHalflyPopped() {
    return Slot<PoppingEvents>().halflyPopped;
}

Event<float>& TryFidgetPopItPlayerBehaviour::Popped() {
    return Slot<PoppingEvents>().popped;
}

void TryFidgetPopItPlayerBehaviour::Start() {
    _popBehaviours = GetObject().GetAllInChildren<PopBehaviour>();
}

void TryFidgetPopItPlayerBehaviour::OnEnable() {
    InputController::PointerDown().Subscribe(this, &TryFidgetPopItPlayerBehaviour::SendRay);
    InputController::Dragging().Subscribe(this, [this](Vec2 position, Vec2 /*delta*/) { SendRay(position); });
    if (GameConfig::NewInterstitialSystemEnabled()) {
        TryFidgetClaimPopup::OnCoinsClaimed().Subscribe(this, &TryFidgetPopItPlayerBehaviour::RefreshPops);
    }
}

void TryFidgetPopItPlayerBehaviour::OnDisable() {
    InputController::PointerDown().UnsubscribeAll(this);
    InputController::Dragging().UnsubscribeAll(this);
    // Does not ask the config, so the subscription ends even if the flag has changed since
    // OnEnable.
    TryFidgetClaimPopup::OnCoinsClaimed().UnsubscribeAll(this);
}

void TryFidgetPopItPlayerBehaviour::SendRay(Vec2 screenPosition) {
    if (!_isClickEnabled || _popBehaviours.empty()) return;
    const Ref<PopBehaviour> pop = PressablePopAt<PopBehaviour>(screenPosition);
    if (!pop) return;
    pop->ClickButton();

    const bool fillsBar = GameConfig::NewInterstitialSystemEnabled();
    const auto total = std::ssize(_popBehaviours);
    // On a board of 20 pops, each one clicked is worth 1 / 20 = 0.05.
    if (fillsBar) Popped().Raise(1 / static_cast<float>(total));

    const auto clicked = std::ranges::count_if(_popBehaviours, [](const auto& other) { return other->IsClicked; });
    // The division drops the remainder, so a board of 9 is half done at 4 pops. The flag keeps the
    // later pops of the round from counting as the half again, until a full board clears it.
    if (!_halfCompleted && clicked >= total / 2) {
        _halfCompleted = true;
        if (fillsBar) return;
        FidgetHalflyPopped().Raise(screenPosition);
    }
    if (clicked == total) {
        _halfCompleted = false;
        FidgetFullyPopped().Raise();
    }
}

void TryFidgetPopItPlayerBehaviour::RefreshPops() {
    for (const Ref<PopBehaviour>& pop : _popBehaviours) {
        pop->IsClicked = false;
        pop->CanClick = true;
        pop->FillPop();
    }
}
