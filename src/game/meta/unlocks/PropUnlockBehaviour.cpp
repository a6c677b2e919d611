/*
 * Fits a lock to the prop on its card and keeps it in step with the player's stock. Awake waits
 * until the card has an item ID, CheckType looks up the prop, and only for a prop that concerns
 * this lock does the base class start and later call Initialize. From then on, changes in the item
 * count open and close the lock. One watch shared by the locks tells UnlockAllowed whether a trick
 * is running.
 */
#include "game/meta/unlocks/PropUnlockBehaviour.h"

#include "game/data/GameConfig.h"
#include "game/data/IItemData.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/LateInitializeHelper.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"
#include "game/props/slider/ItemPanelController.h"
#include "game/trading/TrickBehaviour.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

/// One listener for all locks, so that none misses a trick however late it is made or often it is reopened.
struct TrickWatch : Tracked {
    TrickWatch() {
        TrickBehaviour::TrickStateChanged().Subscribe(this, [this](bool running) { tricking = running; });
        // A trick that its level's end cuts short never reports its own.
        LevelBehaviour::Started().Subscribe(this, [this] { tricking = false; });
    }

    bool tricking = false;
};

}  // namespace

PropUnlockBehaviour::PropUnlockBehaviour(Setup setup, UnlockType foreignType)
    : BaseUnlockBehaviour(std::move(setup.lock)), _countTextObject(setup.countTextObject), _foreignType(foreignType) {
    // Makes sure the watch exists from the first lock on. Left to the first press, it would miss a
    // trick that had already begun.
    Slot<TrickWatch>();
}

bool PropUnlockBehaviour::UnlockAllowed() {
    return !Slot<TrickWatch>().tricking;
}

void PropUnlockBehaviour::Initialize() {
    InitializeLockInternal();
    SetInitialized(true);
}

void PropUnlockBehaviour::ToggleLock(bool locked) {
    BaseUnlockBehaviour::ToggleLock(locked);
    _countTextObject->SetActive(!locked);
}

void PropUnlockBehaviour::InitializeLockInternal() {
    TrySubscribe();
    // After a start offline, fresh settings may still switch consumables on or off.
    LateInitializeHelper::DoAfterLateInitialize(this, [this] { TrySubscribe(); });
    if (DataObject()->UnlockStatus() != UnlockType::Unlocked) TryLock();
}

void PropUnlockBehaviour::Awake() {
    const auto hasItem = [this] { return !DataObject()->ItemID().IsEmpty(); };
    // CheckType needs the ID to find the prop, so an empty card keeps its lock hidden until one
    // arrives.
    if (hasItem()) return CheckType();
    ToggleLock(false);
    CoroutineController::DoAfterCondition(this, hasItem, [this] { CheckType(); });
}

void PropUnlockBehaviour::CheckType() {
    _data = ResourcesController::Instance()->GetPropData(DataObject()->ItemID());
    // Returning here skips the base Awake, so this lock is never initialised.
    if (!_data || _data->GetUnlockType() == _foreignType) return GetObject().SetActive(false);
    Prepare();
    BaseUnlockBehaviour::Awake();
    // If the game was already initialised, the base Awake may have locked the card by now; a
    // player who still holds the prop gets it opened again.
    if (PlayerPropController::Instance()->GetProp(_data->ID()).Count > 0) ForceUnlock();
}

void PropUnlockBehaviour::TrySubscribe() {
    // Runs again after the late initialisation, so the old subscription goes first: it is neither
    // doubled nor kept once consumables are off.
    ItemPanelController::ItemCountChanged().UnsubscribeAll(this);
    if (GameConfig::ConsumableItemsEnabled()) {
        ItemPanelController::ItemCountChanged().Subscribe(this, &PropUnlockBehaviour::OnItemCountChanged);
    }
}

void PropUnlockBehaviour::OnItemCountChanged(Guid id, int count) {
    if (id != _data->ID()) return;
    if (count > 0) return ForceUnlock();
    // A count of 1 still opens the lock; at 0 the prop takes its used-up status before the lock
    // and its price return.
    PlayerPropController::Instance()->ChangeUnlockStatus(id, _data->UsedUpStatus());
    TryLock();
}
