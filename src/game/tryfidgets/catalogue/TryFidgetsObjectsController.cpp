/*
 * Answers ownership questions from PlayerData's list and adds to it, while prices and unlock rules
 * come from the catalogue. Nothing is cached here, so each query searches the list afresh. Free
 * toys enter it once the game is initialised, others through TryUnlockObject or a remote list that
 * frees them.
 */
#include "game/tryfidgets/catalogue/TryFidgetsObjectsController.h"

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"

namespace {

std::shared_ptr<OwnedObjectData> FindOwned(Guid id) {
    return PlayerData::OwnedObjects().Find([&](const auto& owned) { return owned->ID() == id; });
}

}  // namespace

TryFidgetsObjectsController::TryFidgetsObjectsController(TryFidgetsResourcesController::Loader load)
    : _resourcesController(std::move(load)) {
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

bool TryFidgetsObjectsController::IsUnlocked(Guid id) {
    return FindOwned(id) != nullptr;
}

void TryFidgetsObjectsController::UnlockObject(Guid id, TryFidgetObjectType kind) {
    // The id alone decides, so a toy owned under one kind is not added again under another.
    if (!IsUnlocked(id)) PlayerData::OwnedObjects().Add(std::make_shared<OwnedObjectData>(id.ToString(), kind));
}

bool TryFidgetsObjectsController::IsSelected(Guid id, TryFidgetObjectType kind) {
    const auto entry = PlayerData::OwnedObjects().Find(
        [&](const auto& owned) { return owned->ID() == id && owned->ObjectType() == kind; });
    return entry && entry->Selected();
}

void TryFidgetsObjectsController::ChangeSelectedItemForType(Guid id, TryFidgetObjectType kind) {
    const auto previous = PlayerData::OwnedObjects().Find(
        [&](const auto& owned) { return owned->ObjectType() == kind && owned->Selected(); });
    const auto next = FindOwned(id);
    if (!previous || !next) return;
    // Clear before set: when both are the same toy, it ends up selected.
    previous->SetSelected(false);
    next->SetSelected(true);
}

bool TryFidgetsObjectsController::TryUnlockObject(Guid id, TryFidgetObjectType kind) {
    const auto item = _resourcesController.GetObjectData(id, kind);
    // Only loaded kinds are searched, so an unknown or not yet loaded toy fails without a charge.
    if (!item) return false;
    // A toy that is listed twice has two locks, and is paid for once.
    if (item->GetUnlockType() != UnlockType::Rewarded && !IsUnlocked(id)) {
        // Wide enough to negate any int. With a price of 2400, 2399 coins fail and 2400 leave
        // none.
        const std::int64_t price = item->UnlockPrice();
        if (PlayerData::CurrencyAmount() < price) return false;
        PlayerData::AddCurrency(-price);
    }
    UnlockObject(id, kind);
    return true;
}

void TryFidgetsObjectsController::Initialize() {
    for (const auto& [kind, items] : _resourcesController.LoadAllData()) {
        for (const auto& item : items) {
            if (item->GetUnlockType() == UnlockType::Unlocked) UnlockObject(item->ID(), kind);
        }
    }
}
