#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"

/// Where one bubble of a pop-it stands on its board.
struct BubblePlace {
    Vec3 position{0.0f};  ///< The centre of its base.
    float radius = 0.0f;
    Rgba8 color{};
    int row = 0;  ///< From 0 at the top, counting only rows that hold bubbles.
};

/// A baked recipe. Its front faces -z, towards the player; a toy spans about two units around its origin. The
/// meshes' texture coordinates are a projection from the front that just covers `bounds`.
struct Model {
    std::shared_ptr<const Mesh> full;
    std::shared_ptr<const Mesh> light;  ///< About a third of the triangles: for small sizes and for shadows.
    Bounds bounds{};
    std::vector<Vec3> hull;  ///< A few dozen outermost points, for a convex collider.
    bool liesFlat = false;   ///< At rest it lies on its back: turn it by 90 degrees about x.
    /// A pop-it's bubbles, row by row and from left to right. A playable board's meshes leave them out, so that a
    /// `Primitives::Bubble` can be put at each place.
    std::vector<BubblePlace> bubbles;
};
