#pragma once

#include "engine/scene/Component.h"

class SoftBodySensor;

/// The root of a squishy.
class ScaleableObjectBehaviour : public Component {
public:
    struct Setup {
        Ref<GameObject> scaleObject;  ///< What swells; the soft body is at or below it.
        Ref<SoftBodySensor> sensor;   ///< Shares its object with a SoftBodyInteraction and a SoftBodyTouch.
    };

    explicit ScaleableObjectBehaviour(Setup setup) : _setup(std::move(setup)) {}

    GameObject& ScaleableObject() const { return *_setup.scaleObject; }
    SoftBodySensor& Sensor() const { return *_setup.sensor; }

private:
    Setup _setup;
};
