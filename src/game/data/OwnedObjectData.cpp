/*
 * Converts owned toys and their video counts to and from JSON, and tells listeners when a toy's
 * selection is set.
 */
#include "game/data/OwnedObjectData.h"

#include "engine/core/Json.h"
#include "game/foundation/SaturatingMath.h"

void OwnedObjectData::SetSelected(bool selected) {
    // Stored before the event is raised, so a listener that reads Selected() sees the new value.
    _selected = selected;
    PropertyChanged.Raise();
}

void to_json(Json& json, const std::shared_ptr<OwnedObjectData>& owned) {
    // The pointer must not be null, since the fields are read through it.
    json = {{"_id", owned->_id}, {"_objectType", owned->_objectType}, {"_selected", owned->_selected}};
}

void from_json(const Json& json, std::shared_ptr<OwnedObjectData>& owned) {
    // Replaces whatever the pointer held with a new object; a missing type reads as PopIt, the
    // enum's zero value.
    owned = std::make_shared<OwnedObjectData>(json.value("_id", ""), json.value("_objectType", TryFidgetObjectType{}));
    owned->SetSelected(json.value("_selected", false));
}

void TryFidgetObjectData::IncreaseRewardedCount() {
    CurrentRewardedCount = SaturatingAdd(CurrentRewardedCount, 1);
}

void to_json(Json& json, const TryFidgetObjectData& progress) {
    json = {{"ID", progress.ID}, {"CurrentRewardedCount", progress.CurrentRewardedCount}};
}

void from_json(const Json& json, TryFidgetObjectData& progress) {
    progress.ID = json.value("ID", "");
    progress.CurrentRewardedCount = json.value("CurrentRewardedCount", 0);
}
