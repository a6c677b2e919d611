/*
 * Converts between world, viewport and screen, using the transform's pose and the size of the view
 * at a depth of 1. The main camera and its blending are looked up in the shared `CameraBlender`,
 * where a camera enters itself when enabled.
 */
#include "engine/visuals/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Slot.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/CameraBlender.h"

Ref<Camera> Camera::Main() {
    return Slot<CameraBlender>().GetCamera();
}

bool Camera::IsBlending() const {
    return Slot<CameraBlender>().IsBlending();
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the pose: the move to the origin applies first, then the reversed rotation.
    // The transform's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView()), Aspect(), NearPlane(), FarPlane());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, NearPlane()});
    return {origin, Normalized(ScreenToWorldPoint({point, FarPlane()}) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 offCenter = (ScreenToViewportPoint(point) - 0.5f) * ViewSize();
    return GetTransform().Position() + GetTransform().Rotation() * (Vec3(offCenter, 1) * point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(kScreenSize, 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = ViewMatrix() * Vec4(point, 1);
    // At a depth of 0 the division below has no answer.
    if (seen.z == 0) return Vec3(0);
    // A point behind the camera has a negative z, and its x and y come out mirrored about the
    // centre.
    return {Vec2(seen) / (ViewSize() * seen.z) + 0.5f, seen.z};
}

void Camera::OnEnable() {
    Slot<CameraBlender>().SetCamera(this);
}

Vec2 Camera::ViewSize() const {
    // At 60 degrees the height is 2 * tan(30°), about 1.15.
    return 2 * std::tan(glm::radians(FieldOfView()) / 2) * Vec2(Aspect(), 1);
}
