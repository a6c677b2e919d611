/*
 * Chooses the props a player starts a session with and stores them in PlayerData. A first play
 * takes the new player's set; a returning player may get a new progression's set and then a
 * conversion between the classic and tab layouts. A conversion starts from the target layout's
 * fresh entries and looks up what the player holds for each one, so the target pack decides which
 * props are listed. The result is stored in one go through Replace, which leaves the old inventory
 * readable until then.
 */
#include "game/props/InventorySetup.h"

#include <algorithm>

#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/props/PropsRemoteDataController.h"
#include "game/props/ResourcesController.h"

namespace {

ResourcesController& Catalogue() {
    return *ResourcesController::Instance();
}

void ApplyRemotePropLists() {
    PropsRemoteDataController(!GameController::TabSystemEnabled())
        .SetRemoteUnlockTypes(Catalogue().GetTabSystemPropPack());
}

/// The first owned entry whose definition matches.
template <class Predicate>
const InventoryItem* FindOwned(Predicate matches) {
    // The pointer leads into the stored inventory, so it must be used before that is replaced.
    // Entries without a definition are passed over.
    for (const InventoryItem& entry : PlayerData::PlayerProps()) {
        const PropData* prop = Catalogue().GetPropData(entry.Guid());
        if (prop && matches(*prop)) return &entry;
    }
    return nullptr;
}

// The fallback when no link matches: an owned prop of the same name passes on its count and status
// under the new ID. Without one, the fresh entry stands.
InventoryItem CarriedOverByName(const InventoryItem& fresh, const PropData& prop) {
    const InventoryItem* held = FindOwned([&](const PropData& owned) { return owned.Name() == prop.Name(); });
    return held ? InventoryItem(prop.ID(), held->Count, held->UnlockStatus) : fresh;
}

// A classic definition links to its tab counterpart, so the two directions follow the link from opposite ends.

InventoryItem ToTabLayout(const InventoryItem& fresh) {
    // The lookup is dereferenced unchecked, so fresh must come from a catalogue pack.
    const PropData& prop = *Catalogue().GetPropData(fresh.Guid());
    const InventoryItem* held =
        FindOwned([&](const PropData& owned) { return owned.ReplacementPropID() == prop.ID(); });
    // The count moves over, but the status is the tab definition's own, whatever the player had
    // unlocked before.
    return held ? InventoryItem(prop.ID(), held->Count, prop.GetUnlockType()) : CarriedOverByName(fresh, prop);
}

InventoryItem ToClassicLayout(const InventoryItem& fresh) {
    const PropData& prop = *Catalogue().GetPropData(fresh.Guid());
    const InventoryItem* held =
        FindOwned([&](const PropData& owned) { return owned.ID() == prop.ReplacementPropID(); });
    if (!held) return CarriedOverByName(fresh, prop);
    if (prop.GetUnlockType() == UnlockType::Unlocked) {
        // A prop that is unlocked from the start never falls below its default: 2 held with a
        // default of 5 gives 5, and 8 stays 8.
        return {prop.ID(), std::max(held->Count, prop.DefaultCount()), UnlockType::Unlocked};
    }
    // Holding at least one is proof that the prop was available, so it stays usable; at zero it
    // takes its definition's status again.
    return {prop.ID(), held->Count, held->Count > 0 ? UnlockType::Unlocked : prop.GetUnlockType()};
}

void CheckPropData() {
    const bool tabs = GameController::TabSystemEnabled();
    // A save whose props could not be read gets a new set, or there would be nothing to trade.
    const bool ownsAnything = FindOwned([](const PropData&) { return true; });
    if (PlayerData::IsTabSystemActive() == tabs && ownsAnything) return;
    PlayerData::SetIsTabSystemActive(tabs);

    std::vector<InventoryItem> props =
        tabs ? Catalogue().GetTabSystemPropPack()
             : Catalogue().GetActiveProgressionPropData(GameConfig::ItemProgressionType());
    // Overwriting in place is fine, since the lookups read the stored inventory and not this
    // vector.
    std::ranges::transform(props, props.begin(), tabs ? ToTabLayout : ToClassicLayout);
    InventorySetup::Replace(std::move(props));
}

}  // namespace

void InventorySetup::ForFirstPlay() {
    PlayerData::SetCurrentPlayerProgressionType(GameConfig::ItemProgressionType());
    ApplyRemotePropLists();
    Replace(Catalogue().GetNewPlayerPropData());
    PlayerData::SetIsFirstPlay(false);
    // Records the layout just built, so that the next launch does not convert it again.
    PlayerData::SetIsTabSystemActive(GameController::TabSystemEnabled());
}

void InventorySetup::ForReturningPlayer() {
    const int progressionType = GameConfig::ItemProgressionType();
    // In the tab layout the stored type is left as it was, so a changed progression takes effect
    // at the first launch in the classic layout. Counts are not carried over here.
    if (PlayerData::CurrentPlayerProgressionType() != progressionType && !GameController::TabSystemEnabled()) {
        PlayerData::SetCurrentPlayerProgressionType(progressionType);
        Replace(Catalogue().GetActiveProgressionPropData(progressionType));
    }
    ApplyRemotePropLists();
    CheckPropData();
}

void InventorySetup::Replace(std::vector<InventoryItem> props) {
    for (const InventoryItem& entry : PlayerData::PlayerProps()) {
        // Must run before the store below, which overwrites the list being read.
        if (!Catalogue().GetPropData(entry.Guid())) props.push_back(entry);
    }
    PlayerData::SetPlayerProps(props);
}
