#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/visuals/Material.h"
#include "game/minigames/sort/ItemSelectionType.h"

class MeshRenderer;
class SortContainerJobBehaviour;
class VacuumableItemBehaviour;

/// The pipe: it gathers misplaced items at its first child and lets them fall again one by one.
class VacuumToolBehaviour : public Component {
public:
    struct Setup {
        std::vector<Ref<MeshRenderer>> renderers;  ///< They show the selected colour; without any, its own does.
        Material pipeFirstMat;
        Material pipeSecondMat;
        std::vector<Ref<Transform>> raycastPoints;  ///< Around the mouth, above the areas.
        LayerMask raycastIgnoreLayer = 0;
    };

    explicit VacuumToolBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// It lies still, has the selected colour and is not in its place.
    bool Takes(const VacuumableItemBehaviour& item) const;
    void HandleVacuum(VacuumableItemBehaviour& item);
    void ChangeSelectionType(ItemSelectionType type);
    /// Drops what it holds, lowest first.
    void Release();
    void StopRelease() { _drop.Stop(); }
    /// The whole mouth is over one area, of whichever colour.
    bool CheckForCorrectArea() const;

    int VacuumedItemCount() const { return static_cast<int>(_vacuumableItems.size()); }
    const std::vector<Ref<VacuumableItemBehaviour>>& VacuumedItems() const { return _vacuumableItems; }
    SortContainerJobBehaviour& Job() const;

    Event<ItemSelectionType> SelectionChanged;

private:
    Routine Drop(std::vector<Ref<VacuumableItemBehaviour>> items);

    Setup _setup;
    std::vector<Ref<VacuumableItemBehaviour>> _vacuumableItems;
    RoutineHandle _drop;
};
