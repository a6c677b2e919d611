#pragma once

#include "game/data/IItemData.h"
#include "game/foundation/IClickableComponent.h"
#include "game/tryfidgets/catalogue/ObjectDataWrapper.h"
#include "game/tryfidgets/panel/TryFidgetItemElement.h"

/// A sandbox toy's card, which picks the toy to play with once it is unlocked.
class TryFidgetItemElementBehaviour : public Component, public IItemData, public IClickableComponent {
public:
    static Event<TryFidgetItemElementBehaviour&>& Clicked();

    void Initialize(std::shared_ptr<ObjectDataWrapper> objectData);
    void Dispose() { _objectData->UnlockStateChanged.UnsubscribeAll(this); }

    ObjectDataWrapper& ObjectData() const { return *_objectData; }
    TryFidgetItemElement& Element() const;
    Guid ItemID() const override { return _objectData->Data().ID(); }
    UnlockType UnlockStatus() const override;
    void UpdateUnlockVisuals();

    void OnAttachedButtonClick();
    void PerformClick(Vec2 /*screenPosition*/) override { OnAttachedButtonClick(); }
    /// Picks the toy even while it is locked.
    void Click() { Clicked().Raise(*this); }

private:
    void OnUnlockStateChanged();

    std::shared_ptr<ObjectDataWrapper> _objectData;
};
