#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Camera;
class VirtualCamera;

/// Picks the live virtual camera and, once a frame, moves the camera there. With none active the camera stays put.
class CameraBlender : public Tracked {
public:
    CameraBlender();

    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { _camera = camera; }
    void Add(VirtualCamera& view);
    void Remove(VirtualCamera& view);

    /// Also true for a change that the camera has yet to set out on.
    bool IsBlending() const;

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 0;
    };

    Ref<VirtualCamera> Best() const;
    void Advance(float seconds);

    Ref<Camera> _camera;
    std::vector<Ref<VirtualCamera>> _views;  ///< In the order of activation.
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _left;  ///< The one that the blend is leaving.
    Shot _from;
    float _progress = 1;  ///< Of the blend, 0..1.
};
