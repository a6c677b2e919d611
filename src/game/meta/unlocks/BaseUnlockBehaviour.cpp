/*
 * Gives locks their common frame: a button shown while locked, a single press action and a start
 * that waits for the game. Awake hides the lock first, and the subclass's Initialize decides later
 * whether to show it.
 */
#include "game/meta/unlocks/BaseUnlockBehaviour.h"

#include "engine/ui/Button.h"
#include "game/data/IItemData.h"
#include "game/flow/GameController.h"
#include "game/foundation/LateInitializeHelper.h"

Ref<IItemData> BaseUnlockBehaviour::DataObject() const {
    return GetObject().GetInParents<IItemData>();
}

void BaseUnlockBehaviour::ForceUnlock() {
    ToggleLock(false);
    Dispose();
}

void BaseUnlockBehaviour::Awake() {
    ToggleLock(false);
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

void BaseUnlockBehaviour::OnDestroy() {
    LateInitializeHelper::RemoveFromBuffer(this);
}

void BaseUnlockBehaviour::ToggleLock(bool locked) {
    _setup.buttonParent->SetActive(locked);
}

void BaseUnlockBehaviour::Dispose() {
    ToggleLock(false);
    _initialized = false;
    GetButton().Clicked.UnsubscribeAll(this);
}

void BaseUnlockBehaviour::SetButtonAction(Action action) {
    // Locking again sets the action again; without this, one press would run it several times.
    GetButton().Clicked.UnsubscribeAll(this);
    GetButton().Clicked.Subscribe(this, std::move(action));
}
