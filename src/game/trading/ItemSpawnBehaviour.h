#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class PropBehaviour;
struct RaycastHit;

/// Turns gestures on the inventory's cells into a toy on the table: a drag carries one there, a tap throws it.
/// A toy that is let go when it is not the player's move goes back to the inventory.
class ItemSpawnBehaviour : public Tracked {
public:
    /// Listens to the cells until `Dispose`.
    void Initialize();
    void Dispose();

    bool Spawned() const { return static_cast<bool>(_spawnedProp); }

    /// A toy of this kind is now on the table.
    Event<Guid> OnItemDropped;

private:
    void OnDragStarted(Guid id);
    void OnDragging(Guid id, Vec2 screenPosition);
    void OnDrop(bool toTable, Guid id);
    void OnClicked(Guid id, Vec2 screenPosition);

    void Spawn(const RaycastHit& hit);
    void DropToTable(PropBehaviour& prop);
    void DropItem(PropBehaviour& prop);
    void OnThrowEnded();
    void ReturnToInventory();
    Vec3 GetRandomPosition();

    Ref<PropBehaviour> _spawnedProp;
    Ref<PropBehaviour> _thrownProp;  ///< In flight, and so beyond the reach of other gestures.
    Guid _objectId;
    Vec3 _closestDropPoint{0};
    Vec3 _lastRandomPos{0};
};
