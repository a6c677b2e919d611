#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/match/SelectibleItemType.h"

class MatchFidgetController;

/// A toy of the matching game. Its object has a body and one collider, and lies below the controller.
class SelectibleItemBehaviour : public Component {
public:
    enum class State {
        Idle,      ///< Lying.
        Moving,    ///< Held.
        Locked,    ///< Given to the box: waiting in a slot, or being thrown back.
        Finished,  ///< Collected.
    };

    struct Setup {
        SelectibleItemType type{};
        Vec3 finalPositionOffset{0};    ///< From a slot's position.
        Vec3 finalPositionRotation{0};  ///< In a slot; degrees.
        float transitionSpeed = 15;     ///< How closely it follows the finger.
    };

    explicit SelectibleItemBehaviour(Setup setup) : _setup(setup) {}

    SelectibleItemType Type() const { return _setup.type; }
    Vec3 FinalPosition(Vec3 slot) const { return slot + _setup.finalPositionOffset; }
    Vec3 FinalPositionRotation() const { return _setup.finalPositionRotation; }
    State SelfState() const { return _state; }
    void SetSelfState(State state);
    bool CanBePicked() const { return _state == State::Idle || _state == State::Locked; }

    /// Lets go of it: near the box a dragged object goes in, and any other drops.
    void Release(bool dragged);
    void ToggleToLocked(bool putOnSide);
    void ToggleToIdle();
    void ToggleToMove();
    /// Floats there and drops.
    void MoveTo(Vec3 position);
    /// One frame of following the finger.
    void HandleMoveToTopPoint();

    Event<State> StateChanged;

private:
    MatchFidgetController& Controller() const;

    Setup _setup;
    State _state = State::Idle;
    State _previousState = State::Idle;
};
