#pragma once

#include "engine/scene/Component.h"

class VirtualCamera;

/// On the object that holds the sandbox's stage, which is shown only during a visit.
class TryFidgetsContainerController : public Component {
public:
    /// Raises the sandbox's view above all others, and lowers it again.
    struct CameraSettings {
        Ref<VirtualCamera> camera;
        int priority = 0;
        int defaultPriority = 0;

        void CacheDefaultSettings();
        void ApplySettings();
        void RevertSettings();
    };

    explicit TryFidgetsContainerController(CameraSettings camera) : Camera(std::move(camera)) {}

    CameraSettings Camera;

private:
    void OnEnable() override;
    void OnDisable() override;
};
