#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

/// The one perspective camera that the world is seen through. It looks along its transform's z axis, and while a
/// `VirtualCamera` is active it takes its pose and field of view from there.
///
/// A screen point is in the logical screen, a viewport point 0..1 across it; the z of both is the depth in front of
/// the camera, in world units.
class Camera : public Component {
public:
    struct Setup {
        float fieldOfView = 60;  ///< Degrees, from the bottom of the screen to its top.
        float nearPlane = 0.3f;
        float farPlane = 200;
        Color clearColor = kBlack;
        LayerMask cullingMask = kAllLayers;  ///< The layers that are drawn.
    };

    Camera() = default;
    explicit Camera(Setup setup) : _setup(setup) {}

    /// Empty while no camera is enabled.
    static Ref<Camera> Main();

    float FieldOfView() const { return _setup.fieldOfView; }
    void SetFieldOfView(float degrees) { _setup.fieldOfView = degrees; }
    float NearPlane() const { return _setup.nearPlane; }
    float FarPlane() const { return _setup.farPlane; }
    float Aspect() const { return kScreenSize.x / kScreenSize.y; }
    Color ClearColor() const { return _setup.clearColor; }
    LayerMask CullingMask() const { return _setup.cullingMask; }
    void SetCullingMask(LayerMask mask) { _setup.cullingMask = mask; }

    /// It is on its way from one virtual camera to another.
    bool IsBlending() const;

    /// From the world to the camera's space, in which it looks along +z.
    Mat4 ViewMatrix() const;
    /// From the camera's space to clip space, with depth -1..1.
    Mat4 ProjectionMatrix() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec2 ScreenToViewportPoint(Vec2 point) const { return point / kScreenSize; }
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

private:
    void OnEnable() override;

    /// The width and height of the world that is seen at a depth of 1.
    Vec2 ViewSize() const;

    Setup _setup;
};
