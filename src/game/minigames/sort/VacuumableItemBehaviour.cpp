/*
 * Moves an item through its states: idle, moving to the pipe, done once it hangs there, released,
 * and idle again. The pipe starts the first trip with SetMoving and the fall with SetReleased;
 * Update flies the item in between, and two timers finish the fall.
 */
#include "game/minigames/sort/VacuumableItemBehaviour.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/MeshRenderer.h"

void VacuumableItemBehaviour::Awake() {
    _home = GetTransform().Parent();
}

void VacuumableItemBehaviour::SetColor(ItemSelectionType type) {
    _type = type;
    const bool isRed = type == ItemSelectionType::Second;
    if (!_setup.renderer) _setup.renderer = GetObject().Get<MeshRenderer>();
    // The log lines below are reached only when no renderer was found.
    if (_setup.renderer) return _setup.renderer->SetMaterial(isRed ? _setup.redMat : _setup.greenMat);

    Log::Info(
        fmt::format("VacuumableItemBehaviour name: {} - type: {}", GetObject().Name(), isRed ? "Second" : "First"));
    Log::Warning("The item has no renderer to show its colour");
}

void VacuumableItemBehaviour::SetState(State state) {
    _state = state;
    StateChanged.Raise(state);
}

void VacuumableItemBehaviour::SetMoving(Transform& finishPoint) {
    _target = finishPoint;
    // Neither its weight nor a wall may keep it from the pipe, and it must shove no other item on the way.
    GetObject().Get<Rigidbody>()->SetKinematic(true);
    GetObject().Get<Collider>()->SetTrigger(true);
    SetState(State::Moving);
}

void VacuumableItemBehaviour::Update() {
    constexpr float kTurnSpeed = 15;
    constexpr float kSpeed = 5;
    constexpr float kArrivalDistance = 0.1f;
    if (_state != State::Moving) return;

    Transform& transform = GetTransform().Rotate(Vec3(kTurnSpeed * Time::Delta()));
    // The target is read anew each frame, as the pipe may move meanwhile. At 5 units a second, a
    // frame of 0.02 seconds covers 0.1.
    transform.SetPosition(MoveTowards(transform.Position(), _target->Position(), kSpeed * Time::Delta()));
    if (glm::distance(transform.Position(), _target->Position()) >= kArrivalDistance) return;
    // From here on it is carried along as a child of the target.
    transform.SetParent(_target);
    SetState(State::Done);
}

void VacuumableItemBehaviour::SetReleased() {
    // A second call would start both timers again.
    if (_state == State::Released) return;
    // It stays a trigger for the first 0.2 seconds, so it drops past its neighbours without
    // pushing them.
    GetObject().Get<Collider>()->SetTrigger(true);
    GetObject().Get<Rigidbody>()->SetKinematic(false);
    GetTransform().SetParent(_home);
    SetState(State::Released);
    After(Wait::Seconds(0.2f), [this] { BecomeSolid(); });
    // Until these 2 seconds are over, the pipe refuses it, because it takes idle items only.
    After(Wait::Seconds(2), [this] { SetState(State::Idle); });
}

void VacuumableItemBehaviour::BecomeSolid() {
    GetObject().Get<Collider>()->SetTrigger(false);
    const Vec3 position = GetTransform().Position();
    // While it was a trigger, no floor could stop it. With the bottom at 1, an item at 0.7 is
    // lifted to 1 and keeps its x and z.
    if (position.y < _bottomPoint.y) GetTransform().SetPosition({position.x, _bottomPoint.y, position.z});
}
