#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"

// Bullet takes our numbers as they are: none of its formulas depends on which hand the axes make.

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Its place in the world, without its scale.
inline btTransform BulletPose(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

inline bool BoundsTouch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}
