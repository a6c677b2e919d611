/*
 * Goes through the prop packs and sets FromPack on the owned entry with the same id as a pack's
 * prop, unless Migrated already holds. A prop the player doesn't own is skipped, and a failed
 * entry makes the result false without stopping the others.
 */
#include "game/data/migrations/ConsumableSystemMigration.h"

#include "game/data/PlayerData.h"
#include "game/props/ResourcesController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ConsumableSystemMigration", DebugLevels::Error};

bool MarkFromPack(ObservableList<InventoryItem>& owned, int index) {
    try {
        // The entry is changed as a copy, so nothing reaches the list until Set writes it back.
        InventoryItem entry = owned[index];
        entry.FromPack = true;
        owned.Set(index, entry);
        return true;
    } catch (const std::exception& error) {
        kLog.Error(std::string("Consumable migration error ") + error.what());
        return false;
    }
}

}  // namespace

bool ConsumableSystemMigration::Migrate() {
    if (Migrated()) return true;

    bool succeeded = true;
    ObservableList<InventoryItem>& owned = PlayerData::PlayerProps();
    for (const PropPack& pack : ResourcesController::Instance()->GetAllPropPacks()) {
        for (const PropData* prop : pack.Definitions()) {
            const int index = owned.FindIndex([&](const InventoryItem& entry) { return entry.Guid() == prop->ID(); });
            if (index < 0) continue;
            succeeded &= MarkFromPack(owned, index);
            kLog.Debug("Item with " + prop->ID().ToString() + " id is migrated ");
        }
    }
    return succeeded;
}
