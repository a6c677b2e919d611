/*
 * Passes tagged items in the trigger on to the pipe, which decides whether to take them.
 */
#include "game/minigames/sort/VacuumIndicatorBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/Layers.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumToolBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"

// Offered for as long as it stays, an item can be taken later, once the selected colour changes or
// it lies still.
void VacuumIndicatorBehaviour::OnTriggerStay(Collider& other) {
    if (other.GetObject().Tag() != kDragObjectTag) return;
    const auto pipe = GetObject().GetInParents<VacuumToolBehaviour>();
    const auto item = other.GetObject().Get<VacuumableItemBehaviour>();
    if (item && pipe->Job().FirstPress()) pipe->HandleVacuum(*item);
}
