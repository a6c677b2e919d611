/*
 * Lists the items inside one trigger and, whenever one enters or leaves, has the job judge that
 * item again and look for the win. Initialize has to run before the first contact, which needs the
 * job.
 */
#include "game/minigames/sort/ItemCheckerBehaviour.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"

void ItemCheckerBehaviour::Initialize(SortContainerJobBehaviour& job,
                                      std::vector<Ref<VacuumableItemBehaviour>> itemsInside) {
    _job = job;
    _items = std::move(itemsInside);
    for (const auto& item : _items) item->SetInCorrectArea(item->Type() == _type);
}

bool ItemCheckerBehaviour::Done() const {
    // True for an empty area too, which is why the job also compares the item counts.
    return std::ranges::all_of(_items, [](const auto& item) { return item->InCorrectArea(); });
}

bool ItemCheckerBehaviour::Holds(const VacuumableItemBehaviour& item) const {
    return ListExtensions::IndexOf(_items, &item) >= 0;
}

void ItemCheckerBehaviour::OnTriggerEnter(Collider& other) {
    const auto item = other.GetObject().Get<VacuumableItemBehaviour>();
    if (!item) return;
    // An item from the starting list may still report its entry; listed twice, it would spoil the
    // count.
    if (!Holds(*item)) _items.push_back(item);
    Check(*item);
}

void ItemCheckerBehaviour::OnTriggerExit(Collider& other) {
    const auto item = other.GetObject().Get<VacuumableItemBehaviour>();
    if (!item) return;
    // It leaves the list first, as the job judges by Holds.
    std::erase(_items, item);
    Check(*item);
}

void ItemCheckerBehaviour::Check(VacuumableItemBehaviour& item) {
    _job->RefreshInCorrectArea(item);
    _job->CheckLevelEnd();
}
