#pragma once

#include "engine/scene/Component.h"

/// A point of view for the camera: this object's pose and a field of view. Of the active ones the highest priority is
/// live, and of equals the one activated last.
class VirtualCamera : public Component {
public:
    struct Setup {
        int priority = 10;
        float fieldOfView = 60;  ///< Degrees, vertical.
        /// Seconds that the camera takes to get here. 0 cuts at the moment of activation; so does, at the end of the
        /// frame, the loss of the view that the camera was coming from.
        float blendDuration = 0.8f;
    };

    VirtualCamera() = default;
    explicit VirtualCamera(Setup setup) : _setup(setup) {}

    int Priority() const { return _setup.priority; }
    void SetPriority(int priority) { _setup.priority = priority; }
    float FieldOfView() const { return _setup.fieldOfView; }
    float BlendDuration() const { return _setup.blendDuration; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};
