/*
 * Spins the plant and counts down its weeds. The list is filled once in Awake, each dropped weed
 * leaves it, and the removal that empties it raises the static event that ends the level.
 */
#include "game/minigames/trim/WeedPlantBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/trim/WeedOnPlantBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

struct PlantEvents {
    Event<> allWeedsCollected;
};

}  // namespace

Event<>& WeedPlantBehaviour::AllWeedsCollected() {
    return Slot<PlantEvents>().allWeedsCollected;
}

void WeedPlantBehaviour::Awake() {
    WeedOnPlantBehaviour::Dropped().Subscribe(this, &WeedPlantBehaviour::SubtractWeed);
    _weeds = GetObject().GetAllInChildren<WeedOnPlantBehaviour>();
    // A full turn ends in the pose it began with, and linear easing keeps the speed constant, so
    // the loop shows no seam.
    Tweens::LocalRotate(GetTransform(), {0, 360, 0}, _setup.rotateTime, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless);
}

void WeedPlantBehaviour::SubtractWeed(WeedOnPlantBehaviour& weed) {
    // A repeated drop also ends here. The empty check follows a real removal, so a plant that
    // starts without weeds never reports completion.
    if (std::erase(_weeds, &weed) == 0) return;
    ZorbVibrationController::StartHeavyHaptic();
    if (_weeds.empty()) AllWeedsCollected().Raise();
}
