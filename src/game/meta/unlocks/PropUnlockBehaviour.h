#pragma once

#include "game/data/PropData.h"
#include "game/meta/unlocks/BaseUnlockBehaviour.h"

/// A lock on a prop's card. A consumable prop locks again when its last one is placed, and opens when one comes back.
class PropUnlockBehaviour : public BaseUnlockBehaviour {
public:
    struct Setup {
        BaseUnlockBehaviour::Setup lock;
        Ref<GameObject> countTextObject;  ///< Shown while unlocked.
    };

    /// Not while the trick runs.
    static bool UnlockAllowed();

    /// Null until the card has a prop that the catalogue knows.
    const PropData* Data() const { return _data; }
    GameObject& CountTextObject() const { return *_countTextObject; }

protected:
    /// The lock takes itself off the cards of props of the `foreignType`, which are the other lock's business.
    PropUnlockBehaviour(Setup setup, UnlockType foreignType);

    void Initialize() override;
    void ToggleLock(bool locked) override;
    void InitializeLockInternal() override;
    /// Fits the lock to its prop before it is first shown.
    virtual void Prepare() {}

private:
    void Awake() override;
    void CheckType();
    void TrySubscribe();
    void OnItemCountChanged(Guid id, int count);

    Ref<GameObject> _countTextObject;
    UnlockType _foreignType;
    const PropData* _data = nullptr;
};
