#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

class Mesh;

/// A copy of a mesh's triangles, sorted in space so that those near a ray or a body are found quickly.
class TriangleTree {
public:
    /// The mesh has at least one triangle.
    explicit TriangleTree(const Mesh& mesh);

    btBvhTriangleMeshShape& Shape() const { return *_shape; }

private:
    btTriangleMesh _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};
