#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Bends a finger of two bones so that its tip comes as near to a target as it can. Its object is the knuckle; the
/// bones lie along their own z axes, and the joint between them always bends upwards.
class FingerSolver : public Component {
public:
    struct Setup {
        Ref<Transform> target;
        Ref<Transform> innerBone;
        Ref<Transform> outerBone;
        float boneLength = 1;  ///< Of each, in the knuckle's units.
    };

    explicit FingerSolver(Setup setup) : _setup(std::move(setup)) {}

    Transform& Target() const { return *_setup.target; }

    /// Once, before the first pose and after every Start of that frame.
    Event<> Initialized;

private:
    void LateUpdate() override;

    Setup _setup;
    bool _initialized = false;
};
