#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Rgba8.h"
#include "engine/core/Geometry.h"

/// How a surface answers light. Each byte is a share from 0 to 1.
struct VertexSurface {
    std::uint8_t occlusion = 255;  ///< 255 is open to the sky, 0 the bottom of a crease.
    std::uint8_t gloss = 153;
    std::uint8_t glow = 0;  ///< 255 shows the colour unlit.
    std::uint8_t padding = 0;
};

/// Laid out so that an array of them is a vertex buffer as it stands.
struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 0.0f, -1.0f};
    Rgba8 color{};
    VertexSurface surface{};
    Vec2 uv{0.0f};  ///< (0, 0) is a texture's top left corner.
};

/// What a blend shape at full weight adds to one vertex.
struct BlendOffset {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
};

/// Indexed triangles, drawn in one call. For a triangle abc, cross(b - a, c - a) points outwards, so that on screen
/// front faces run clockwise. To deform a shared mesh, copy it first.
class Mesh {
public:
    Mesh() = default;
    /// `blendShape` is empty, or holds one offset for each vertex.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<BlendOffset> blendShape = {});

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<BlendOffset>& BlendShape() const { return _blendShape; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// The box around the vertices, without the blend shape.
    const Bounds& LocalBounds() const;
    /// Rises with every change, which tells the renderer to upload the mesh again.
    std::uint32_t Revision() const { return _revision; }

    /// The vertices, to be changed now; ask again for a later change.
    std::span<Vertex> EditVertices();
    /// Replaces the whole mesh and drops its blend shape.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// Smooth normals from the triangles. Vertices at one place share theirs, so seams stay invisible.
    void RecalculateNormals();

private:
    void MarkChanged();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<BlendOffset> _blendShape;
    std::uint32_t _revision = 0;
    mutable Bounds _bounds{};
    mutable bool _areBoundsStale = true;
};
