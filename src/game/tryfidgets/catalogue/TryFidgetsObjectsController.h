#pragma once

#include "game/tryfidgets/catalogue/TryFidgetsResourcesController.h"

/// Knows which sandbox toys the player owns, grants the free ones and sells the others.
class TryFidgetsObjectsController : public Tracked {
public:
    explicit TryFidgetsObjectsController(TryFidgetsResourcesController::Loader load);

    static bool IsUnlocked(Guid id);
    static void UnlockObject(Guid id, TryFidgetObjectType kind);
    static bool IsSelected(Guid id, TryFidgetObjectType kind);
    /// Only hands the mark on: while no toy of the kind has it, nothing changes.
    static void ChangeSelectedItemForType(Guid id, TryFidgetObjectType kind);

    ObjectDataList GetObjectDataList(TryFidgetObjectType kind) { return _resourcesController.GetObjectDataList(kind); }
    /// Takes the price, unless the toy is one for videos, which its lock has counted.
    bool TryUnlockObject(Guid id, TryFidgetObjectType kind);

private:
    void Initialize();

    TryFidgetsResourcesController _resourcesController;
};
