#pragma once

#include <vector>

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "game/minigames/sort/ItemSelectionType.h"

class SortContainerJobBehaviour;
class VacuumableItemBehaviour;

/// The area of one colour: a trigger that keeps a list of the items inside it.
class ItemCheckerBehaviour : public Component, public IContactListener {
public:
    struct Setup {
        ItemSelectionType type = ItemSelectionType::First;
    };

    explicit ItemCheckerBehaviour(Setup setup) : _type(setup.type) {}

    void Initialize(SortContainerJobBehaviour& job, std::vector<Ref<VacuumableItemBehaviour>> itemsInside);

    ItemSelectionType Type() const { return _type; }
    /// Everything inside is in its place.
    bool Done() const;
    int CurrentItemCount() const { return static_cast<int>(_items.size()); }
    bool Holds(const VacuumableItemBehaviour& item) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Check(VacuumableItemBehaviour& item);

    ItemSelectionType _type;
    Ref<SortContainerJobBehaviour> _job;
    std::vector<Ref<VacuumableItemBehaviour>> _items;
};
