#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Collider;
class GameObject;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> object;  ///< See `Collider::WholeObject`.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Asks the world what lies where. Casts see every active, enabled collider where it is at this moment, triggers too,
/// but none that they start inside.
class Physics {
public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             LayerMask mask = kAllLayers);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                              LayerMask mask = kAllLayers);
    /// What `box` meets as it slides along `direction`, nearest first.
    static std::vector<RaycastHit> BoxCastAll(const Bounds& box, Vec3 direction, float maxDistance = kUnlimited,
                                              LayerMask mask = kAllLayers);

    /// What the world holds, for leak checks.
    static int BodyCount();
    static int ColliderCount();
};
