#pragma once

#include "engine/scene/GameObject.h"
#include "game/tryfidgets/toys/SoftBodyEffect.h"
#include "game/tryfidgets/toys/SoftBodySensor.h"

/// Shows the motion of the sensor on its object on a soft body.
class SoftBodyInteraction : public Component {
public:
    Ref<SoftBodyEffect> Target;

private:
    void Awake() override { _sensor = GetObject().Get<SoftBodySensor>(); }

    void LateUpdate() override {
        if (Target) Target->Deform(_sensor->Point(), _sensor->Offset());
    }

    void OnDisable() override {
        if (Target) Target->Deform(Vec3(0), Vec3(0));
    }

    Ref<SoftBodySensor> _sensor;
};
