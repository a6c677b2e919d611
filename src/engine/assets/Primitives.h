#pragma once

#include <memory>

#include "engine/assets/Mesh.h"

struct BubbleDetail {
    int segments = 20;
    int rings = 4;
    bool isPressable = true;  ///< It has a blend shape, and a hollow under the dome for that to uncover.
};

/// Simple meshes, centred on the origin and white unless told otherwise. Each call makes a new mesh: share it among
/// the objects that show it.
class Primitives {
public:
    /// In the xy plane, facing -z.
    static std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1.0f));
    static std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
    /// A pop-it bubble of radius 1 that stands on the xy plane and swells towards -z. Its blend shape presses it in.
    static std::shared_ptr<Mesh> Bubble(Rgba8 color = {}, BubbleDetail detail = {});
};
