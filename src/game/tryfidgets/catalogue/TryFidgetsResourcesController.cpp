/*
 * Builds a kind's toy list on first request: the loader gives the toys, and each readable entry of
 * the remote string is matched to a toy by name and written over it. The result is cached, and
 * callers get copies of the list that point to the same toys, so a changed rule is seen by all
 * holders. Merging also touches the player's data, since an entry that frees a toy grants it at
 * once.
 */
#include "game/tryfidgets/catalogue/TryFidgetsResourcesController.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/tryfidgets/catalogue/TryFidgetsObjectsController.h"

namespace {

// The values of TryFidgetObjectType index this array, so the order must match; LoadAllData also
// takes its length as the number of kinds.
constexpr const char* kKindNames[] = {"PopIt", "ScaleObject", "FidgetSpinner"};

struct RemoteEntry {
    std::string name;
    UnlockType unlockType;
    // Stands when the entry gives no price of its own; Apply then writes it over the toy's own
    // price too.
    int price = 2400;
    int videos = 1;
};

/// Nothing for a malformed entry.
std::optional<RemoteEntry> ParseEntry(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ':');
    const auto number = [&](size_t field) { return field < fields.size() ? ParseInt(fields[field]) : std::nullopt; };
    // A number in the second field also proves that fields[0] exists.
    if (!number(1)) return std::nullopt;

    RemoteEntry entry{fields[0], static_cast<UnlockType>(*number(1))};
    // With Rewarded's number as n, "Duck:n" is valid and keeps 1 video; with Coin's, it is dropped
    // for want of a price.
    const bool hasPrice = entry.unlockType == UnlockType::Coin;
    const bool hasVideos =
        entry.unlockType == UnlockType::Rewarded && fields.size() == 3 && GameController::RewardedCountEnabled();
    if (hasPrice || hasVideos) {
        if (!number(2)) return std::nullopt;
        (hasPrice ? entry.price : entry.videos) = *number(2);
    }
    return entry;
}

void Apply(const RemoteEntry& entry, BaseObjectData& item, TryFidgetObjectType kind) {
    if (entry.unlockType == UnlockType::Unlocked) {
        TryFidgetsObjectsController::UnlockObject(item.ID(), kind);
    } else if (TryFidgetsObjectsController::IsUnlocked(item.ID())) {
        // Owned toys keep their rule and price; only an entry that frees the toy still changes
        // them.
        return;
    }
    item.SetUnlockType(entry.unlockType);
    item.SetUnlockPrice(entry.price);
    if (GameController::RewardedCountEnabled()) item.SetMaxRewardedCount(entry.videos);
}

}  // namespace

std::string TryFidgetsResourcesController::GetRemoteDataString(TryFidgetObjectType kind) {
    switch (kind) {
        case TryFidgetObjectType::PopIt: return GameConfig::TryFidgetPopitRemoteData().Value();
        case TryFidgetObjectType::ScaleObject: return GameConfig::TryFidgetScaleRemoteData().Value();
        case TryFidgetObjectType::FidgetSpinner: return GameConfig::TryFidgetSpinnerRemoteData().Value();
    }
    return {};
}

ObjectDataList TryFidgetsResourcesController::GetObjectDataList(TryFidgetObjectType kind) {
    if (!_objectDataDictionary.contains(kind)) {
        // The right side runs first, so a loader that throws leaves no empty list cached.
        _objectDataDictionary[kind] =
            InitializeRemoteDataForTryFidgetObjects(kind, GetObjectDataListFromResources(kind));
    }
    return _objectDataDictionary[kind];
}

std::vector<std::pair<TryFidgetObjectType, ObjectDataList>> TryFidgetsResourcesController::LoadAllData() {
    std::vector<std::pair<TryFidgetObjectType, ObjectDataList>> all;
    for (size_t value = 0; value < std::size(kKindNames); ++value) {
        const auto kind = static_cast<TryFidgetObjectType>(value);
        all.emplace_back(kind, GetObjectDataList(kind));
    }
    return all;
}

std::shared_ptr<BaseObjectData> TryFidgetsResourcesController::GetObjectData(
    Guid id, std::optional<TryFidgetObjectType> kind) const {
    // Toys whose id did not parse have the empty id too, and would match.
    if (id.IsEmpty()) return nullptr;
    for (const auto& [listKind, items] : _objectDataDictionary) {
        if (kind && kind != listKind) continue;
        if (const auto item = std::ranges::find(items, id, &BaseObjectData::ID); item != items.end()) return *item;
    }
    return nullptr;
}

ObjectDataList TryFidgetsResourcesController::GetObjectDataListFromResources(TryFidgetObjectType kind) const {
    return _load(std::string("TryFidgets/") + kKindNames[static_cast<int>(kind)]);
}

ObjectDataList TryFidgetsResourcesController::InitializeRemoteDataForTryFidgetObjects(TryFidgetObjectType kind,
                                                                                      ObjectDataList items) {
    for (const std::string& text : Split(GetRemoteDataString(kind), ',')) {
        const std::optional<RemoteEntry> entry = ParseEntry(text);
        if (!entry) continue;
        const auto item = std::ranges::find(items, entry->name, &BaseObjectData::Name);
        // Without a usable id, a toy could not be told from others in the player's list.
        if (item != items.end() && !(*item)->ID().IsEmpty()) Apply(*entry, **item, kind);
    }
    return items;
}
