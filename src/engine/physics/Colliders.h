#pragma once

#include <vector>

#include "engine/physics/Collider.h"

class Mesh;
class TriangleTree;

// The kinds of collider. Sizes and points are in the object's own space.

class BoxCollider : public Collider {
public:
    struct Setup {
        Vec3 size{1};
        Vec3 center{0};
        bool isTrigger = false;
    };

    BoxCollider() : BoxCollider(Setup()) {}
    explicit BoxCollider(Setup setup) : Collider(setup.isTrigger), _size(setup.size), _center(setup.center) {}

private:
    std::shared_ptr<const ColliderShape> MakeShape(Vec3 scale) const override;

    Vec3 _size;
    Vec3 _center;
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
public:
    struct Setup {
        float radius = 0.5f;
        Vec3 center{0};
        bool isTrigger = false;
    };

    SphereCollider() : SphereCollider(Setup()) {}
    explicit SphereCollider(Setup setup) : Collider(setup.isTrigger), _radius(setup.radius), _center(setup.center) {}

private:
    std::shared_ptr<const ColliderShape> MakeShape(Vec3 scale) const override;

    float _radius;
    Vec3 _center;
};

/// The convex hull of a few dozen points, such as a model's `hull`: the collider for a toy.
class HullCollider : public Collider {
public:
    struct Setup {
        std::vector<Vec3> points;
        bool isTrigger = false;
    };

    explicit HullCollider(Setup setup) : Collider(setup.isTrigger), _points(std::move(setup.points)) {}

private:
    std::shared_ptr<const ColliderShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> _points;
};

/// A mesh's own triangles, hollows and all: a surface with no inside. While it is a trigger or part of a dynamic
/// body, it is the mesh's convex hull.
class MeshCollider : public Collider {
public:
    struct Setup {
        std::shared_ptr<const Mesh> mesh;
        bool isTrigger = false;
    };

    explicit MeshCollider(Setup setup) : Collider(setup.isTrigger), _mesh(std::move(setup.mesh)) {}

    /// Also to be called after the mesh has been edited.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    std::shared_ptr<const ColliderShape> MakeShape(Vec3 scale) const override;
    bool Suits(const ColliderShape& shape) const override;
    bool ActsAsHull() const;

    std::shared_ptr<const Mesh> _mesh;
    mutable std::shared_ptr<TriangleTree> _tree;  ///< Costly to make, so kept through changes of scale.
};
