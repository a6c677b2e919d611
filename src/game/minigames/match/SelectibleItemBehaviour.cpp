/*
 * Holds the state of one toy and keeps its body, collider and slot in step with it. The controller
 * picks it up with ToggleToMove, moves it each frame and calls Release, which locks it into the
 * box or drops it. Change state through the Toggle methods, since SetSelfState alone touches
 * neither physics nor slots.
 */
#include "game/minigames/match/SelectibleItemBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/match/MatchBoxBehaviour.h"
#include "game/minigames/match/MatchFidgetController.h"

MatchFidgetController& SelectibleItemBehaviour::Controller() const {
    // Looked up on each call; the toy must lie below a controller, as the result is dereferenced
    // unchecked.
    return *GetObject().GetInParents<MatchFidgetController>();
}

void SelectibleItemBehaviour::SetSelfState(State state) {
    _previousState = std::exchange(_state, state);
    StateChanged.Raise(state);
}

void SelectibleItemBehaviour::Release(bool dragged) {
    constexpr float kBoxReach = 2.5f;
    const float distance = glm::distance(GetTransform().Position(), Controller().MatchBox().Box().Position());
    // The limit is exclusive: dragged to 2.4 from the box it goes in, at 2.5 it does not. A mere
    // tap never puts it in.
    if (dragged && distance < kBoxReach) return ToggleToLocked(true);
    if (_previousState == State::Moving) return ToggleToMove();
    ToggleToIdle();
}

void SelectibleItemBehaviour::ToggleToLocked(bool putOnSide) {
    SetSelfState(State::Locked);
    // Must precede PutOnSide, which may throw the toy back and needs the body dynamic again.
    GetObject().Get<Rigidbody>()->SetKinematic(true);
    if (putOnSide) Controller().PutOnSide(*this);
}

void SelectibleItemBehaviour::ToggleToIdle() {
    SetSelfState(State::Idle);
    GetObject().Get<Rigidbody>()->SetKinematic(false);
    GetObject().Get<Collider>()->SetTrigger(false);
    Controller().RemoveFromSide(*this);
}

void SelectibleItemBehaviour::ToggleToMove() {
    // Caught on its way into a slot, out of the box or back to a spawn point, it now obeys the finger alone.
    StopAllRoutines();
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(1);  // It may have been shaking.
    SetSelfState(State::Moving);
    GetObject().Get<Rigidbody>()->SetKinematic(true);
    Controller().RemoveFromSide(*this);
}

void SelectibleItemBehaviour::MoveTo(Vec3 position) {
    Tweens::Move(GetTransform(), position, 0.5f);
    // The toy is idle from the start of the move, so it can be caught on the way.
    ToggleToIdle();
}

void SelectibleItemBehaviour::HandleMoveToTopPoint() {
    if (_state != State::Moving) return;
    Transform& transform = GetTransform();
    // Covers a share of the remaining gap: at speed 15 and 1/60 s that is a quarter, so a gap of 4
    // shrinks to 3.
    transform.SetPosition(
        Lerp(transform.Position(), Controller().ItemHoldPoint(), Time::Delta() * _setup.transitionSpeed));
}
