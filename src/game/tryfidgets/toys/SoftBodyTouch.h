#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scope.h"
#include "engine/scene/Component.h"

class SoftBodySensor;

/// Presses the sensor on its object where the finger is on the squishy, and squeaks.
class SoftBodyTouch : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _listening.End(); }

    void Touch(Vec2 screenPoint);
    void LetGo();

    Ref<SoftBodySensor> _sensor;
    Scope _listening;
    Vec3 _grip{0};  ///< Where the finger first met the surface.
};
