/*
 * Ties a lock to the card above it in the scene, and takes it off once the toy is unlocked,
 * refreshing the card and playing a chime.
 */
#include "game/tryfidgets/panel/TryFidgetsUnlockBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/meta/AudioController.h"

void TryFidgetsUnlockBehaviour::Initialize() {
    _card = GetObject().GetInParents<TryFidgetItemElementBehaviour>();
    // Without a card among its parents the lock stays idle.
    if (_card) InitializeLockInternal();
}

void TryFidgetsUnlockBehaviour::LockIfWaitingFor(UnlockType way) {
    if (_card->UnlockStatus() != way) return;
    TryLock();
    SetInitialized(true);
}

bool TryFidgetsUnlockBehaviour::TryOpen() {
    if (!UnlockItem()) return false;
    Dispose();
    _card->UpdateUnlockVisuals();
    AudioController::PlayEffect("chime");
    return true;
}
