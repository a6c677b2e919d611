/*
 * Turns a pack's catalogue pointers into inventory entries or copied definitions, in pack order.
 */
#include "game/data/PropPack.h"

std::vector<InventoryItem> PropPack::GetProps(bool useDefaultItemType) const {
    std::vector<InventoryItem> entries;
    for (const PropData* prop : _props) {
        const UnlockType status = useDefaultItemType ? prop->GetUnlockType() : UnlockType::Unlocked;
        // The count follows the prop's own unlock type even when the status is forced to Unlocked.
        entries.emplace_back(prop->ID(), prop->DefaultCount(), status);
    }
    return entries;
}

std::vector<PropData> PropPack::GetPropsData() const {
    std::vector<PropData> copies;
    for (const PropData* prop : _props) copies.push_back(*prop);
    return copies;
}
