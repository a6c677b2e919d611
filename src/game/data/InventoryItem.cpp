/*
 * Converts inventory items to and from JSON and counts rewarded videos; both conversions must use
 * the same field names, or saved values are lost.
 */
#include "game/data/InventoryItem.h"

#include "engine/core/Json.h"
#include "game/foundation/SaturatingMath.h"

void InventoryItem::IncreaseRewardedCount() {
    // A plain + 1 would be undefined at the largest int, and a loaded count can be any int.
    CurrentRewardedCount = SaturatingAdd(CurrentRewardedCount, 1);
}

void to_json(Json& json, const InventoryItem& item) {
    json = {{"Count", item.Count},
            {"GuidString", item.GuidString},
            {"UnlockStatus", item.UnlockStatus},
            {"FromPack", item.FromPack},
            {"CurrentRewardedCount", item.CurrentRewardedCount}};
}

void from_json(const Json& json, InventoryItem& item) {
    // A missing field takes the same default as in the struct, so a partial save still loads.
    item.Count = json.value("Count", 0);
    item.GuidString = json.value("GuidString", "");
    item.UnlockStatus = json.value("UnlockStatus", UnlockType::Unlocked);
    item.FromPack = json.value("FromPack", false);
    item.CurrentRewardedCount = json.value("CurrentRewardedCount", 0);
}
