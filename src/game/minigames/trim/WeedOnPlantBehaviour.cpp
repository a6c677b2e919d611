/*
 * Turns a weed from a trigger fixed to its plant into a falling body, once the scissors touch it.
 * The cut is announced through a static event that all weeds share, and a haptic marks both the
 * cut and the first contact with the basket.
 */
#include "game/minigames/trim/WeedOnPlantBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "sdk/runtime/ZorbLog.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr ZorbLog kLog{"WeedOnPlantBehaviour", DebugLevels::Debug};

struct WeedEvents {
    Event<WeedOnPlantBehaviour&> dropped;
};

}  // namespace

Event<WeedOnPlantBehaviour&>& WeedOnPlantBehaviour::Dropped() {
    return Slot<WeedEvents>().dropped;
}

void WeedOnPlantBehaviour::OnTriggerEnter(Collider& other) {
    if (_cut || GetTransform().Parent() == &other.GetTransform()) return;
    if (other.GetObject().Tag() == kTargetTag) Fall();
}

void WeedOnPlantBehaviour::Fall() {
    _cut = true;
    GetObject().Get<Rigidbody>()->SetKinematic(false);
    GetObject().Get<Collider>()->SetTrigger(false);
    // Moves the weed beside its plant, so that it stops turning with it. The plant therefore needs
    // a parent, and a second call would lift the weed one level further.
    GetTransform().SetParent(GetTransform().Parent()->Parent());
    Dropped().Raise(*this);
    ZorbVibrationController::StartMediumHaptic();
    kLog.Debug("Haptic Normal Fall");
}

void WeedOnPlantBehaviour::OnCollisionEnter(const Collision& collision) {
    // Other collisions return before the exchange, so hitting something else first does not use up
    // the basket's haptic.
    if (collision.object.Tag() != kBasketTag || std::exchange(_hasLanded, true)) return;
    ZorbVibrationController::StartMediumHaptic();
    kLog.Debug("Haptic Normal Basket");
}
