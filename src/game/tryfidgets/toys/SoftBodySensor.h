#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A damped spring at the point where a squishy is touched. All is in the space of the squishy's mesh.
class SoftBodySensor : public Component {
public:
    Vec3 Point() const { return _point; }
    /// How far the surface is out of its place there.
    Vec3 Offset() const { return _offset * TranslationAmplitudeMultiplier; }
    bool IsPressed() const { return _target != Vec3(0); }

    void Press(Vec3 point, Vec3 push);
    void Release() { _target = Vec3(0); }

    float TranslationAmplitudeMultiplier = 0;

private:
    void Update() override;
    void OnDisable() override { _target = _offset = _velocity = Vec3(0); }

    Vec3 _point{0};
    Vec3 _target{0};
    Vec3 _offset{0};
    Vec3 _velocity{0};
};
