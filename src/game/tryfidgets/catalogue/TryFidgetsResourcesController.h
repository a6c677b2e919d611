#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/OwnedObjectData.h"
#include "game/tryfidgets/catalogue/BaseObjectData.h"

using ObjectDataList = std::vector<std::shared_ptr<BaseObjectData>>;

/// The sandbox's catalogue: loads each kind of toy once, and lays that kind's remote list over it.
class TryFidgetsResourcesController {
public:
    /// Gives the toys under a resource path such as "TryFidgets/PopIt".
    using Loader = std::function<ObjectDataList(const std::string& path)>;

    explicit TryFidgetsResourcesController(Loader load) : _load(std::move(load)) {}

    /// Entries of "name:unlock type[:price or videos]", between commas.
    static std::string GetRemoteDataString(TryFidgetObjectType kind);

    ObjectDataList GetObjectDataList(TryFidgetObjectType kind);
    std::vector<std::pair<TryFidgetObjectType, ObjectDataList>> LoadAllData();
    /// Searches only what has been loaded; null without a match.
    std::shared_ptr<BaseObjectData> GetObjectData(Guid id, std::optional<TryFidgetObjectType> kind = {}) const;

private:
    ObjectDataList GetObjectDataListFromResources(TryFidgetObjectType kind) const;
    static ObjectDataList InitializeRemoteDataForTryFidgetObjects(TryFidgetObjectType kind, ObjectDataList items);

    Loader _load;
    std::map<TryFidgetObjectType, ObjectDataList> _objectDataDictionary;
};
