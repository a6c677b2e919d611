/*
 * Holds the items that were sucked up, from the moment they start moving until they are dropped.
 * HandleVacuum adds an item and sends it to the mouth; Release starts a routine that lets the load
 * go piece by piece. The job stops that routine when the pipe leaves the area, and the remaining
 * items stay listed.
 */
#include "game/minigames/sort/VacuumToolBehaviour.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/sort/ItemCheckerBehaviour.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

SortContainerJobBehaviour& VacuumToolBehaviour::Job() const {
    return *GetObject().GetInParents<SortContainerJobBehaviour>();
}

bool VacuumToolBehaviour::Takes(const VacuumableItemBehaviour& item) const {
    return item.IsIdle() && !item.InCorrectArea() && item.Type() == Job().Type();
}

void VacuumToolBehaviour::HandleVacuum(VacuumableItemBehaviour& item) {
    if (!Takes(item)) return;
    _vacuumableItems.emplace_back(item);
    // This also ends its idle state, so the next contact cannot add it a second time.
    item.SetMoving(GetTransform().Child(0));
    ZorbVibrationController::StartMediumHaptic();
}

void VacuumToolBehaviour::ChangeSelectionType(ItemSelectionType type) {
    if (_setup.renderers.empty()) _setup.renderers = {GetObject().Get<MeshRenderer>()};
    for (const auto& renderer : _setup.renderers) {
        renderer->SetMaterial(type == ItemSelectionType::Second ? _setup.pipeSecondMat : _setup.pipeFirstMat);
    }
    SelectionChanged.Raise(type);
}

void VacuumToolBehaviour::Release() {
    // Two routines at once would both work through the same items.
    StopRelease();
    std::ranges::stable_sort(_vacuumableItems, {}, [](const auto& item) { return item->GetTransform().Position().y; });
    // The routine gets its own copy, because it erases from the member while it walks the list.
    _drop = StartRoutine(Drop(_vacuumableItems));
}

Routine VacuumToolBehaviour::Drop(std::vector<Ref<VacuumableItemBehaviour>> items) {
    for (const auto& item : items) {
        // One that is still chasing the pipe may be anywhere, even outside the container.
        while (item->GetState() == VacuumableItemBehaviour::State::Moving) co_await Wait::Frame();
        ZorbVibrationController::StartMediumHaptic();
        // Erased one at a time, so that a halted drop leaves just the unreleased items for the
        // next one.
        std::erase(_vacuumableItems, item);
        item->SetReleased();
        co_await Wait::Seconds(0.05f);
    }
    // The last item may have touched its area already, so the win is looked for once more here.
    Job().CheckLevelEnd();
}

bool VacuumToolBehaviour::CheckForCorrectArea() const {
    std::vector<ItemSelectionType> below;
    for (const auto& point : _setup.raycastPoints) {
        const Ray ray{point->Position(), -GetTransform().Up()};
        for (const RaycastHit& hit : Physics::RaycastAll(ray, Physics::kUnlimited, ~_setup.raycastIgnoreLayer)) {
            if (const auto area = hit.object->Get<ItemCheckerBehaviour>()) below.push_back(area->Type());
        }
    }
    // With four points, three hits are too few, and four hits with one of the other type fail as
    // well.
    return below.size() >= _setup.raycastPoints.size() &&
           std::ranges::all_of(below, [&](ItemSelectionType type) { return type == below.front(); });
}
