#pragma once

#include "engine/core/Event.h"
#include "game/tryfidgets/catalogue/TryFidgetsObjectsController.h"

/// A toy of the catalogue as the cards see it: with its kind, and whether the player owns it.
class ObjectDataWrapper : public Tracked {
public:
    ObjectDataWrapper(std::shared_ptr<BaseObjectData> data, TryFidgetsObjectsController& objectsController)
        : _data(std::move(data)), _objectsController(objectsController) {}
    virtual ~ObjectDataWrapper() = default;

    const BaseObjectData& Data() const { return *_data; }
    virtual TryFidgetObjectType ObjectType() const = 0;

    bool TryUnlockObject();
    bool IsUnlocked() const { return TryFidgetsObjectsController::IsUnlocked(_data->ID()); }
    bool IsSelected() const { return TryFidgetsObjectsController::IsSelected(_data->ID(), ObjectType()); }

    Event<> UnlockStateChanged;  ///< A moment after every attempt, also a failed one.

private:
    std::shared_ptr<BaseObjectData> _data;
    Ref<TryFidgetsObjectsController> _objectsController;
};

template <TryFidgetObjectType kKind>
class ObjectDataOfKind : public ObjectDataWrapper {
public:
    using ObjectDataWrapper::ObjectDataWrapper;
    TryFidgetObjectType ObjectType() const override { return kKind; }
};

using PopItObjectData = ObjectDataOfKind<TryFidgetObjectType::PopIt>;
using ScaleObjectData = ObjectDataOfKind<TryFidgetObjectType::ScaleObject>;
using FidgetSpinnerObject = ObjectDataOfKind<TryFidgetObjectType::FidgetSpinner>;

using ObjectDataWrappers = std::vector<std::shared_ptr<ObjectDataWrapper>>;
