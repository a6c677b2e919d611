#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class SelectibleItemBehaviour;

/// The box with two slots, and the way it swallows a pair.
class MatchBoxBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> box;  ///< What does not match is thrown along its forward axis.
        Ref<Transform> leftCover;
        Ref<Transform> rightCover;
        Ref<Transform> leftMatchPoint;
        Ref<Transform> rightMatchPoint;
        Ref<Transform> middle;
        Ref<Transform> bottom;
        Ref<ParticleSystem> particle;
    };

    explicit MatchBoxBehaviour(Setup setup) : _setup(std::move(setup)) {}

    const Transform& Box() const { return *_setup.box; }
    const Transform& LeftMatchPoint() const { return *_setup.leftMatchPoint; }
    const Transform& RightMatchPoint() const { return *_setup.rightMatchPoint; }

    /// The two meet in the middle, sink between the covers and are deactivated.
    Routine Swallow(Ref<SelectibleItemBehaviour> left, Ref<SelectibleItemBehaviour> right);

private:
    Setup _setup;
};
