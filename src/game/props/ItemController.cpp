/*
 * Turns an offered pack into inventory entries. AddPack registers a popup, whose answer goes to
 * the caller's callback and then to OnPopupClosed, which picks the grant by layout. Both grants
 * work prop by prop through PlayerPropController, and UnlockItem serves single props as well as
 * part of the pack grant.
 */
#include "game/props/ItemController.h"

#include "game/data/DefaultPopupPriorities.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/flow/PopupPriorityController.h"
#include "game/meta/ItemPackPopupParams.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"

void ItemController::AddPack(const PropPack* pack, std::function<void(bool)> onClosed) {
    if (!pack) return;
    auto offer = std::make_shared<ItemPackPopupParams>(*pack);
    // The pack is copied into the callback, so the grant does not depend on the caller's pointer
    // still being valid when the popup closes.
    offer->SetCloseCallback(this, [this, offered = *pack, onClosed](bool accepted) {
        if (onClosed) onClosed(accepted);
        OnPopupClosed(offered, accepted);
    });
    PopupPriorityController::Instance()->Register(offer,
                                                  DefaultPopupPriorities::GetPriority(GameContentTypes::kItemPack));
}

void ItemController::OnPopupClosed(const PropPack& pack, bool accepted) {
    if (!GameController::TabSystemEnabled()) {
        // Declining passes no status, so the props are listed with their own; in the tab layout
        // declining grants nothing.
        AddPackItems(pack, accepted ? std::optional(UnlockType::Unlocked) : std::nullopt);
    } else if (accepted) {
        AddPackItems(pack);
    }
}

void ItemController::AddPackItems(const PropPack& pack, std::optional<UnlockType> status) {
    PlayerPropController& inventory = *PlayerPropController::Instance();
    for (const PropData* prop : pack.Definitions()) {
        InventoryItem entry(prop->ID(), prop->DefaultCount(), prop->GetUnlockType(), true);
        // With consumables on, a prop with a default of 5 and an increase of 3 that is not
        // unlocked by itself gets 0 when declined. When accepted, the next line overrides that
        // with 3.
        if (entry.UnlockStatus != UnlockType::Unlocked && GameConfig::ConsumableItemsEnabled()) entry.Count = 0;
        if (status == UnlockType::Unlocked) entry.Count = prop->IncreaseCount();
        inventory.EarnPackProp(entry);
        // Comes after the grant, because a status change is ignored for a prop that is not yet in
        // the inventory.
        inventory.ChangeUnlockStatus(prop->ID(), status.value_or(entry.UnlockStatus));
    }
}

void ItemController::AddPackItems(const PropPack& pack) {
    for (const PropData* prop : pack.Definitions()) {
        InventoryItem entry(prop->ID(), prop->IncreaseCount(), prop->GetUnlockType(), true);
        if (!GameController::TabSystemEnabled()) {
            // UnlockItem already credits the increase here, so the entry goes on with 0: the pack
            // is still announced, but nothing is counted twice.
            entry.Count = 0;
            UnlockItem(prop->ID(), UnlockType::Unlocked);
        }
        PlayerPropController::Instance()->AddPackProp(entry);
    }
}

bool ItemController::UnlockItem(Guid id, std::optional<UnlockType> status) {
    const PropData* prop = GetPropData(id);
    if (!prop) return false;
    PlayerPropController& inventory = *PlayerPropController::Instance();
    inventory.EarnedProp(*prop, prop->IncreaseCount(), status.value_or(prop->GetUnlockType()));
    // Only an explicit Unlocked reaches this call. A missing status falls back to the prop's own
    // and stops at EarnedProp, even if that is Unlocked.
    if (status == UnlockType::Unlocked) inventory.UnlockItem(id);
    return true;
}

const PropData* ItemController::GetPropData(Guid id) const {
    return ResourcesController::Instance()->GetPropData(id);
}
