#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Mesh;

/// Dents the mesh on its object about a point, while the rest of the body bulges to make room.
class SoftBodyEffect : public Component {
public:
    /// In the mesh's space, whose z points away from the player.
    void Deform(Vec3 point, Vec3 offset);

private:
    void Awake() override;

    std::shared_ptr<const Mesh> _rest;
    std::shared_ptr<Mesh> _shown;
    Vec3 _point{0};
    Vec3 _offset{0};
};
