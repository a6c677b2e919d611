#pragma once

#include "game/data/InventoryItem.h"
#include "game/data/PropData.h"
#include "game/data/TradeExchangeData.h"
#include "game/stats/ObservableList.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Keeps the player's props while the game runs: grants, trades, locks, and a fresh set when they have run out.
class PlayerPropController : public SingletonBehaviour<PlayerPropController> {
public:
    /// A pack's entry was granted in the tab layout.
    static Event<const InventoryItem&>& PropPackAdded();
    /// The prop, its old status and its new one, which may be the same.
    static Event<Guid, UnlockType, UnlockType>& OnUnlockStatusChanged();

    /// The live list. It may hold entries that the catalogue does not know: skip those.
    ObservableList<InventoryItem>& OwnedProps() const;
    /// An empty, unlocked entry for a prop that is not owned.
    InventoryItem GetProp(Guid id) const;
    bool IsUnlocked(const PropData& prop) const { return GetProp(prop.ID()).UnlockStatus == UnlockType::Unlocked; }

    /// An entry that is there already only takes the count, and unlocks if it is consumable.
    void AddProp(const InventoryItem& granted);
    void AddProp(const PropData& prop, int count, UnlockType status) { AddProp({prop.ID(), count, status}); }
    bool EarnedProp(const PropData& prop, int count, UnlockType status);
    void EarnPackProp(const InventoryItem& granted) { AddProp(granted); }
    void AddPackProp(const InventoryItem& granted);
    /// A consumable pack prop locks again when the last one goes.
    void RemoveProp(const PropData& prop, int count);

    void ChangeUnlockStatus(Guid id, UnlockType status);
    void UnlockItem(Guid id) { ChangeUnlockStatus(id, UnlockType::Unlocked); }
    void SetCurrentRewardedCount(Guid id, int count);

    /// A grant raised the count of a prop that was already listed.
    Event<Guid, int> PropCountChanged;

private:
    void OnAwake() override;
    void OnGameStarted();
    void OnGameEnded();
    void OnExchanged(const TradeExchangeData& exchange);
    void OnLevelCompleted();

    /// Changes the entry of a prop, and tells whether there is one. The list saves itself.
    bool Edit(Guid id, const std::function<void(InventoryItem&)>& change);
};
