#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A cartoon arm from this object, the shoulder, to a hand. It bends at the elbow while the hand is near, and
/// stretches when it is far.
class StretchyArm : public Component {
public:
    struct Setup {
        std::vector<Ref<Transform>> wrists;  ///< It reaches for the first that is active.
        Vec3 elbowDirection = kRight;
        float length = 0.95f;  ///< Straight but unstretched.
        float radius = 0.155f;
    };

    explicit StretchyArm(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;
    void LateUpdate() override;
    Transform& AddPiece(const std::string& model);

    Setup _setup;
    Ref<Transform> _upperArm;
    Ref<Transform> _elbow;
    Ref<Transform> _forearm;
    Ref<Transform> _cuff;
};
