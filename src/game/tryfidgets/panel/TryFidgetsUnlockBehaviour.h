#pragma once

#include "game/meta/unlocks/BaseUnlockBehaviour.h"
#include "game/tryfidgets/panel/TryFidgetItemElementBehaviour.h"

/// A lock on a sandbox toy's card.
class TryFidgetsUnlockBehaviour : public BaseUnlockBehaviour {
protected:
    using BaseUnlockBehaviour::BaseUnlockBehaviour;

    TryFidgetItemElementBehaviour& Card() const { return *_card; }
    const BaseObjectData& Data() const { return _card->ObjectData().Data(); }

    bool UnlockItem() override { return _card->ObjectData().TryUnlockObject(); }
    /// Shows the lock if the toy is still to be had in this way.
    void LockIfWaitingFor(UnlockType way);
    /// Unlocks the toy, if it can, and then takes the lock off its card.
    bool TryOpen();

private:
    void Initialize() override;

    Ref<TryFidgetItemElementBehaviour> _card;
};
