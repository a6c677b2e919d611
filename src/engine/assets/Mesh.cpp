/*
 * Holds a triangle mesh and keeps what is derived from it in step. Changes go through MarkChanged,
 * which raises the revision and marks the bounds stale; LocalBounds works them out again only when
 * asked.
 */
#include "engine/assets/Mesh.h"

#include <meshoptimizer.h>

#include <utility>

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<BlendOffset> blendShape)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _blendShape(std::move(blendShape)) {}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(_areBoundsStale, false)) {
        // Starting from a vertex keeps the origin out of the box; an empty mesh gets a box of no
        // size at the origin.
        Vec3 low = _vertices.empty() ? Vec3(0.0f) : _vertices.front().position;
        Vec3 high = low;
        for (const Vertex& vertex : _vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        _bounds = {low, high};
    }
    return _bounds;
}

std::span<Vertex> Mesh::EditVertices() {
    // Marked before the caller writes, so writes made after a later LocalBounds call go unnoticed.
    MarkChanged();
    return _vertices;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // The offsets belong to the old vertices by position in the list.
    _blendShape.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    if (_indices.empty()) return;
    std::vector<std::uint32_t> welded(_indices.size());
    // Compares only the first sizeof(Vec3) bytes of each vertex, so position must stay the first
    // member of Vertex. Corners at one place get the same index.
    meshopt_generateShadowIndexBuffer(welded.data(), _indices.data(), _indices.size(), _vertices.data(),
                                      _vertices.size(), sizeof(Vec3), sizeof(Vertex));

    std::vector<Vec3> sums(_vertices.size(), Vec3(0.0f));
    for (std::size_t first = 0; first < welded.size(); first += 3) {
        const auto corner = [&](std::size_t k) { return _vertices[welded[first + k]].position; };
        // The cross product is twice the triangle's area long: legs of 2 and 3 at a right angle
        // give 6.
        const Vec3 weightedByArea = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t k = 0; k < 3; ++k) sums[welded[first + k]] += weightedByArea;
    }
    for (std::size_t i = 0; i < _indices.size(); ++i) {
        const Vec3 sum = sums[welded[i]];
        // Where the sum is zero, normalising would give NaN, so the old normal stays.
        if (glm::dot(sum, sum) > 0.0f) _vertices[_indices[i]].normal = glm::normalize(sum);
    }
    MarkChanged();
}

void Mesh::MarkChanged() {
    ++_revision;
    _areBoundsStale = true;
}
