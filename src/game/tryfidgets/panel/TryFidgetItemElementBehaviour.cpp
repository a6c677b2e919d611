/*
 * Ties a card to one toy: it draws the lock state, redraws after unlock attempts, and turns a
 * click into the shared Clicked event or a shake. Initialize must come first, as the lock and
 * click checks use its toy without a null test.
 */
#include "game/tryfidgets/panel/TryFidgetItemElementBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"

Event<TryFidgetItemElementBehaviour&>& TryFidgetItemElementBehaviour::Clicked() {
    // Slot is keyed by type alone, so the event gets a type of its own.
    struct Click : Event<TryFidgetItemElementBehaviour&> {};
    return Slot<Click>();
}

void TryFidgetItemElementBehaviour::Initialize(std::shared_ptr<ObjectDataWrapper> objectData) {
    _objectData = std::move(objectData);
    UpdateUnlockVisuals();
    _objectData->UnlockStateChanged.Subscribe(this, &TryFidgetItemElementBehaviour::OnUnlockStateChanged);
}

TryFidgetItemElement& TryFidgetItemElementBehaviour::Element() const {
    return *GetObject().Get<TryFidgetItemElement>();
}

UnlockType TryFidgetItemElementBehaviour::UnlockStatus() const {
    // A bought toy's data still says Coin; ownership wins.
    return _objectData->IsUnlocked() ? UnlockType::Unlocked : _objectData->Data().GetUnlockType();
}

void TryFidgetItemElementBehaviour::UpdateUnlockVisuals() {
    Element().SetSprite(_objectData->IsUnlocked(), _objectData->Data().UnlockedSprite());
}

void TryFidgetItemElementBehaviour::OnAttachedButtonClick() {
    if (_objectData->IsUnlocked()) {
        Click();
    } else {
        Element().ShakeElement();
    }
}

void TryFidgetItemElementBehaviour::OnUnlockStateChanged() {
    if (IsActiveAndEnabled()) After(Wait::Frame(), [this] { UpdateUnlockVisuals(); });
}
