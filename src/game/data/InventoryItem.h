#pragma once

#include <string>

#include "engine/core/Guid.h"
#include "engine/core/JsonFwd.h"
#include "game/data/PropEnums.h"

/// One kind of prop in the player's inventory. Saved under these field names.
struct InventoryItem {
    InventoryItem() = default;
    InventoryItem(const ::Guid& id, int count, UnlockType unlockStatus, bool fromPack = false)
        : Count(count), GuidString(id.ToString()), UnlockStatus(unlockStatus), FromPack(fromPack) {}

    ::Guid Guid() const { return ::Guid::ParseOrEmpty(GuidString); }
    void IncreaseRewardedCount();
    void ResetRewardedCount() { CurrentRewardedCount = 0; }
    bool operator==(const InventoryItem&) const = default;

    int Count = 0;
    std::string GuidString;
    UnlockType UnlockStatus = UnlockType::Unlocked;
    bool FromPack = false;
    int CurrentRewardedCount = 0;  ///< Videos watched towards unlocking it.
};

void to_json(Json& json, const InventoryItem& item);
void from_json(const Json& json, InventoryItem& item);
