/*
 * Reacts to what the object touches: the finish destroys it, the fire burns it and the belt gives
 * a light haptic. State changes are announced per object, while burning and destruction go out
 * through static events.
 */
#include "game/minigames/burn/BurnableItemBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/Layers.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

struct BurnEvents {
    Event<bool> itemBurned;
    Event<> itemDestroyed;
};

}  // namespace

Event<bool>& BurnableItemBehaviour::ItemBurned() {
    return Slot<BurnEvents>().itemBurned;
}
Event<>& BurnableItemBehaviour::ItemDestroyed() {
    return Slot<BurnEvents>().itemDestroyed;
}

void BurnableItemBehaviour::Lock() {
    GetObject().Get<Rigidbody>()->SetKinematic(true);
    // As a trigger it reports overlaps instead of colliding, so it can still be noticed by the
    // fire during its flight.
    GetObject().Get<Collider>()->SetTrigger(true);
    StateChanged.Raise(_state = State::Locked);
}

void BurnableItemBehaviour::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.GetObject().Tag();
    if (tag == kFinishTag) GetObject().Destroy();
    // A level that is hidden and shown again reports its overlaps anew; an object burns only once.
    if (tag == kFireTag && _state != State::Finished) Burn();
}

void BurnableItemBehaviour::Burn() {
    // Set before any event goes out, so a repeated fire overlap is ignored during the half second
    // before destruction.
    StateChanged.Raise(_state = State::Finished);
    ItemBurned().Raise(IsBroken());
    After(Wait::Seconds(0.5f), [this] { GetObject().Destroy(); });
}

void BurnableItemBehaviour::OnCollisionEnter(const Collision& collision) {
    if (collision.object.Tag() == kBeltTag) ZorbVibrationController::StartLightHaptic();
}
