#pragma once

#include <functional>
#include <vector>

#include "backend/gl/DrawStats.h"
#include "backend/render/GlMesh.h"
#include "backend/render/MeshInstance.h"
#include "engine/visuals/Material.h"

class MeshRenderer;

/// Gathers a pass's meshes into as few draw calls as their materials allow.
class MeshBatches {
public:
    enum class Order {
        Any,     ///< Batches follow the order of their first members.
        Strict,  ///< Only neighbours are joined.
    };

    explicit MeshBatches(Order order) : _order(order) {}

    void Clear() { _batches.clear(); }
    /// Only the part of `material` that takes a draw call of its own is looked at; the rest is the renderer's.
    void Add(const MeshRenderer& renderer, const std::shared_ptr<const Mesh>& mesh, const Material& material);
    /// Starts afresh with a triangle of no size, which takes the graphics driver through a draw call and shows nothing.
    void SetBlank(const Material& material, bool hasBlendShape);
    /// `prepare` sets up the program for each batch.
    void Draw(MeshCache& meshes, DrawStats& stats, const std::function<void(const Material&)>& prepare);

    /// The plane as the shaders take it; without one, a plane beyond which nothing lies.
    static Vec4 ClipEquation(const Material& material);

private:
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        bool mirrored = false;
        std::vector<MeshInstance> instances;
    };

    Order _order;
    std::vector<Batch> _batches;
};
