#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// Rasterises a mesh into a square of samples, each of which remembers the nearest triangle that faces it.
class DepthBuffer {
public:
    struct Sample {
        float depth = 1e9f;
        int firstIndex = -1;  ///< Of the triangle's three; negative where there is none.
        Vec2 weights{0.0f};   ///< Of its second and third corner.
    };

    /// `points` hold x and y in samples from the top left, and a depth that grows away from the viewer.
    DepthBuffer(int size, const std::vector<Vec3>& points, const std::vector<std::uint32_t>& indices);

    /// Beyond the edge, the nearest sample.
    const Sample& At(glm::ivec2 place) const {
        place = glm::clamp(place, 0, _size - 1);
        return _samples[place.y * _size + place.x];
    }

private:
    void Draw(Vec3 a, Vec3 b, Vec3 c, int firstIndex);

    int _size;
    std::vector<Sample> _samples;
};
