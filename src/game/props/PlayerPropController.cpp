/*
 * Keeps the player's props up to date during play and tells listeners about changes. Changes to
 * single entries go through Edit, which finds the entry by ID and writes it back to the list in
 * PlayerData; events follow once the new value is stored. While a trading game runs, each exchange
 * removes the given props and adds the received ones. After a level the inventory is reset or
 * restocked where the rules ask for it.
 */
#include "game/props/PlayerPropController.h"

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/foundation/SaturatingMath.h"
#include "game/props/InventorySetup.h"
#include "game/props/ResourcesController.h"
#include "game/trading/TradingController.h"

namespace {

struct InventoryEvents {
    Event<const InventoryItem&> propPackAdded;
    Event<Guid, UnlockType, UnlockType> unlockStatusChanged;
};

auto IsEntryOf(Guid id) {
    return [id](const InventoryItem& entry) { return entry.Guid() == id; };
}

const PropData* DefinitionOf(const InventoryItem& entry) {
    return ResourcesController::Instance()->GetPropData(entry.Guid());
}

bool HasNothingToTrade() {
    // Wide enough that many large counts cannot overflow the sum. Entries without a definition do
    // not count, as they cannot be traded.
    std::int64_t total = 0;
    for (const InventoryItem& entry : PlayerData::PlayerProps()) {
        if (DefinitionOf(entry)) total += entry.Count;
    }
    return total <= 0;
}

void RestockToDefaults() {
    std::vector<InventoryItem> props = PlayerData::PlayerProps().Items();
    for (InventoryItem& entry : props) {
        // Raises without ever lowering: with a default of 5, a count of 2 becomes 5 and 7 stays 7.
        if (const PropData* prop = DefinitionOf(entry)) entry.Count = std::max(entry.Count, prop->DefaultCount());
    }
    PlayerData::SetPlayerProps(props);
}

}  // namespace

Event<const InventoryItem&>& PlayerPropController::PropPackAdded() {
    return Slot<InventoryEvents>().propPackAdded;
}

Event<Guid, UnlockType, UnlockType>& PlayerPropController::OnUnlockStatusChanged() {
    return Slot<InventoryEvents>().unlockStatusChanged;
}

ObservableList<InventoryItem>& PlayerPropController::OwnedProps() const {
    return PlayerData::PlayerProps();
}

InventoryItem PlayerPropController::GetProp(Guid id) const {
    return OwnedProps().Find(IsEntryOf(id));
}

void PlayerPropController::AddProp(const InventoryItem& granted) {
    const Guid id = granted.Guid();
    const bool wasListed = Edit(id, [&](InventoryItem& entry) {
        // Saturates, so a huge count stops at the limit instead of wrapping to a negative one.
        entry.Count = SaturatingAdd(entry.Count, granted.Count);
        // In the classic layout the listed entry's FromPack decides, not that of the grant. This
        // unlock is written directly and raises no status event.
        const bool isConsumable =
            GameConfig::ConsumableItemsEnabled() && (GameController::TabSystemEnabled() || entry.FromPack);
        if (isConsumable && entry.Count > 0) entry.UnlockStatus = UnlockType::Unlocked;
    });
    // A listed prop otherwise keeps its status, and listeners get the new total. A new one is
    // stored exactly as granted, including its status.
    if (wasListed) {
        PropCountChanged.Raise(id, GetProp(id).Count);
    } else {
        OwnedProps().Add(granted);
    }
}

bool PlayerPropController::EarnedProp(const PropData& prop, int count, UnlockType status) {
    AddProp(prop, count, status);
    return true;
}

void PlayerPropController::AddPackProp(const InventoryItem& granted) {
    AddProp(granted);
    // Listeners receive the granted amount, not the total now held.
    PropPackAdded().Raise(granted);
}

void PlayerPropController::RemoveProp(const PropData& prop, int count) {
    if (!Edit(prop.ID(), [&](InventoryItem& entry) { entry.Count = SaturatingSubtract(entry.Count, count); })) {
        return Log::Warning(prop.NameText() + " doesn't exist in player props");
    }
    // Read again after the edit, so the check sees the stored count. A used-up pack prop changes
    // status through ChangeUnlockStatus, so that listeners hear of it.
    const InventoryItem left = GetProp(prop.ID());
    if (left.Count <= 0 && left.FromPack && GameConfig::ConsumableItemsEnabled()) {
        ChangeUnlockStatus(prop.ID(), prop.UsedUpStatus());
    }
}

void PlayerPropController::ChangeUnlockStatus(Guid id, UnlockType status) {
    UnlockType old{};
    if (Edit(id, [&](InventoryItem& entry) { old = std::exchange(entry.UnlockStatus, status); })) {
        // Raised even when both statuses are equal; a listener that cares must compare them.
        OnUnlockStatusChanged().Raise(id, old, status);
    }
}

void PlayerPropController::SetCurrentRewardedCount(Guid id, int count) {
    Edit(id, [&](InventoryItem& entry) { entry.CurrentRewardedCount = count; });
}

void PlayerPropController::OnAwake() {
    LevelBehaviour::Completed().Subscribe(this, &PlayerPropController::OnLevelCompleted);
    InGameController::GameStarted().Subscribe(this, &PlayerPropController::OnGameStarted);
    InGameController::GameEnded().Subscribe(this, &PlayerPropController::OnGameEnded);
}

void PlayerPropController::OnGameStarted() {
    // Only a trading level has a referee.
    if (const auto referee = TradingController::InstanceIfAny()) {
        referee->Exchanged.Subscribe(this, &PlayerPropController::OnExchanged);
    }
}

void PlayerPropController::OnGameEnded() {
    // Without this, a referee still present at the next start would be subscribed to twice, and
    // each exchange would be applied twice.
    if (const auto referee = TradingController::InstanceIfAny()) referee->Exchanged.UnsubscribeAll(this);
}

void PlayerPropController::OnExchanged(const TradeExchangeData& exchange) {
    // One unit moves for each listing, so a prop that appears twice in an exchange loses or gains
    // two.
    for (const PropData* given : exchange.PlayerProps) RemoveProp(*given, 1);
    for (const PropData* received : exchange.OpponentProps) AddProp(*received, 1, UnlockType::Unlocked);
}

void PlayerPropController::OnLevelCompleted() {
    // A reset gives up the known props for the new player's set. It comes before the restock,
    // which then works on the new list.
    if (HasNothingToTrade() || InGameController::Instance()->IsTutorialLevel()) {
        InventorySetup::Replace(ResourcesController::Instance()->GetNewPlayerPropData());
    }
    if (!GameConfig::ConsumableItemsEnabled()) RestockToDefaults();
}

// The change is made on a copy and reaches the list through Set. It must not add or remove
// entries, because the index found before it is used again after it. An unknown ID returns false
// without calling it.
bool PlayerPropController::Edit(Guid id, const std::function<void(InventoryItem&)>& change) {
    const int index = OwnedProps().FindIndex(IsEntryOf(id));
    if (index < 0) return false;
    InventoryItem entry = OwnedProps()[index];
    change(entry);
    OwnedProps().Set(index, std::move(entry));
    return true;
}
