/*
 * Models the sandbox toys a player owns and, separately, the videos watched towards a toy. An
 * owned toy is an observable object handled through a shared pointer, and of its own fields only
 * the selection changes after construction. The video count is a plain value that can be copied
 * and compared.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Guid.h"
#include "engine/core/JsonFwd.h"
#include "game/stats/IObservableModel.h"

// PopIt has to stay first, because its zero value is what loading gives a toy with no saved type.
enum class TryFidgetObjectType : std::int32_t { PopIt, ScaleObject, FidgetSpinner };

/// A sandbox toy that the player owns.
class OwnedObjectData : public IObservableModel {
public:
    OwnedObjectData(std::string id, TryFidgetObjectType objectType) : _id(std::move(id)), _objectType(objectType) {}

    // Parsed anew on each call; the text itself is kept, so it is saved back just as it was
    // loaded.
    Guid ID() const { return Guid::ParseOrEmpty(_id); }
    TryFidgetObjectType ObjectType() const { return _objectType; }
    bool Selected() const { return _selected; }
    /// Raises `PropertyChanged` even when nothing changes.
    void SetSelected(bool selected);

    // A friend because it reads private fields, whereas from_json manages with the constructor and
    // SetSelected.
    friend void to_json(Json& json, const std::shared_ptr<OwnedObjectData>& owned);

private:
    std::string _id;
    TryFidgetObjectType _objectType;
    bool _selected = false;
};

// Fills a pointer rather than an object because OwnedObjectData has no default constructor.
void from_json(const Json& json, std::shared_ptr<OwnedObjectData>& owned);

/// The videos watched towards one sandbox toy. Saved under these field names.
struct TryFidgetObjectData {
    void IncreaseRewardedCount();
    void ResetCurrentRewardedCount() { CurrentRewardedCount = 0; }
    bool operator==(const TryFidgetObjectData&) const = default;

    std::string ID;
    int CurrentRewardedCount = 0;
};

void to_json(Json& json, const TryFidgetObjectData& progress);
void from_json(const Json& json, TryFidgetObjectData& progress);
