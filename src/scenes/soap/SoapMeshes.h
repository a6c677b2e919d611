#pragma once

#include <memory>

class Mesh;

/// The soap level's meshes that have a blend shape.
struct SoapMeshes {
    /// The mould lying open side down, whose shape curls its right side up and over.
    static std::shared_ptr<Mesh> PeelingMould();
    /// A drop that its shape draws out downwards to that length.
    static std::shared_ptr<Mesh> Drop(float length);
};
