/*
 * Copies a mesh's indexed triangles into Bullet's storage and builds a search tree over them.
 */
#include "engine/physics/TriangleTree.h"

#include "engine/assets/Mesh.h"
#include "engine/physics/BulletMath.h"

TriangleTree::TriangleTree(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return ToBullet(mesh.Vertices()[mesh.Indices()[index]].position); };
    for (size_t first = 0; first + 2 < mesh.Indices().size(); first += 3) {
        _triangles.addTriangle(corner(first), corner(first + 1), corner(first + 2));
    }
    // Built last, because the tree is made here from the triangles present, and the shape goes on
    // pointing at _triangles.
    _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, /*useQuantizedAabbCompression=*/true);
}
