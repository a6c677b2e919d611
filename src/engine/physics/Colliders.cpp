/*
 * Makes each collider's shape from its local measures and the world scale that `Collider::Shape`
 * passes in. Only a mesh collider has two forms, and `Suits` checks the cached one against what is
 * needed now, so a change of trigger flag or body kind takes effect at the next request.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>

#include "engine/assets/Mesh.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleTree.h"

ColliderShape::Pointer BoxCollider::MakeShape(Vec3 scale) const {
    return ColliderShape::Box(_size * scale, _center * scale);
}

ColliderShape::Pointer SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 factors = glm::abs(scale);
    // A radius of 0.5 at scale (1, 2, 3) becomes 1.5, while the centre follows each axis by
    // itself.
    return ColliderShape::Sphere(_radius * std::max({factors.x, factors.y, factors.z}), _center * scale);
}

ColliderShape::Pointer HullCollider::MakeShape(Vec3 scale) const {
    return ColliderShape::Hull(_points, scale);
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Tree and cached shape both stem from the old triangles, so both must go, even if the pointer
    // is the same.
    _tree.reset();
    DiscardShape();
}

ColliderShape::Pointer MeshCollider::MakeShape(Vec3 scale) const {
    if (!ActsAsHull()) {
        // The tree is unscaled and serves every scale. There is a mesh here, as `ActsAsHull` is
        // true without one.
        if (!_tree) _tree = std::make_shared<TriangleTree>(*_mesh);
        return ColliderShape::Triangles(_tree, scale);
    }
    std::vector<Vec3> points;
    if (_mesh) std::ranges::transform(_mesh->Vertices(), std::back_inserter(points), &Vertex::position);
    return ColliderShape::Hull(points, scale);
}

bool MeshCollider::Suits(const ColliderShape& shape) const {
    // Triangle shapes are concave, while a hull, or the box that replaces a flat one, is convex.
    return shape.IsConvex() == ActsAsHull();
}

bool MeshCollider::ActsAsHull() const {
    const Ref<Rigidbody> body = AttachedBody();
    return !_mesh || _mesh->TriangleCount() == 0 || IsTrigger() || (body && body->IsDynamic());
}
