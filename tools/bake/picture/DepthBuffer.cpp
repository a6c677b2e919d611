/*
 * The constructor draws the triangles in turn, and each sample keeps the smallest depth it has
 * met, so their order matters only at equal depths, where the first one stays.
 */
#include "bake/picture/DepthBuffer.h"

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

DepthBuffer::DepthBuffer(int size, const std::vector<Vec3>& points, const std::vector<std::uint32_t>& indices)
    : _size(size), _samples(size * size) {
    for (int first = 0; first < std::ssize(indices); first += 3) {
        Draw(points[indices[first]], points[indices[first + 1]], points[indices[first + 2]], first);
    }
}

void DepthBuffer::Draw(Vec3 a, Vec3 b, Vec3 c, int firstIndex) {
    // Triangles overlap by this much, so that rounding opens no pinholes between them.
    constexpr float kOverlap = 1e-4f;
    const float area = Cross(b - a, c - a);
    // With y downwards, a positive area winds clockwise on screen. The others face away or lie
    // edge-on, and zero would divide the weights below.
    if (area <= 0.0f) return;

    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a);
            // With corners (0, 0), (4, 0) and (0, 4), sample (0, 0) gets 2/16 for both, which
            // leaves 0.75 to the first corner.
            const Vec2 weights = Vec2(Cross(offset, c - a), Cross(b - a, offset)) / area;
            if (weights.x < -kOverlap || weights.y < -kOverlap || weights.x + weights.y > 1.0f + kOverlap) continue;
            const float depth = a.z + weights.x * (b.z - a.z) + weights.y * (c.z - a.z);
            Sample& sample = _samples[y * _size + x];
            if (depth < sample.depth) sample = {depth, firstIndex, weights};
        }
    }
}
