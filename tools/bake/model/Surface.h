#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bake/model/Field.h"

struct SkinPoint {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
    int coat = 0;  ///< 0 for the part's own colour, else the number of the paint that covers it.
    float occlusion = 1.0f;
    float gloss = 0.0f;
};

/// One name for the edge between two points, whichever way it is walked.
inline std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

/// The triangles of one part while they are being worked on.
struct Surface {
    std::vector<SkinPoint> points;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    SkinPoint& Corner(std::size_t index) { return points[indices[index]]; }

    /// Offers the middle of every edge to `wants(a, b, middle)`, which may move it, and splits the edges it accepts.
    template <typename Wants>
    void SplitEdges(Wants wants) {
        std::unordered_map<std::uint64_t, std::optional<std::uint32_t>> middles;
        const auto split = [&](std::uint32_t a, std::uint32_t b) {
            const auto [entry, isNew] = middles.try_emplace(EdgeKey(a, b));
            if (SkinPoint middle = Halfway(points[a], points[b]); isNew && wants(a, b, middle)) {
                entry->second = static_cast<std::uint32_t>(points.size());
                points.push_back(middle);
            }
            return entry->second;
        };

        std::vector<std::uint32_t> refined;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // A fan from one of the new points has no triangle without area.
            std::uint32_t ring[6];
            int count = 0;
            int hub = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                ring[count++] = indices[first + k];
                if (const auto middle = split(indices[first + k], indices[first + (k + 1) % 3])) {
                    hub = count;
                    ring[count++] = *middle;
                }
            }
            for (int k = 1; k + 1 < count; ++k) {
                refined.insert(refined.end(), {ring[hub], ring[(hub + k) % count], ring[(hub + k + 1) % count]});
            }
        }
        indices = std::move(refined);
    }

private:
    static SkinPoint Halfway(const SkinPoint& a, const SkinPoint& b) {
        return {(a.position + b.position) / 2.0f, DirectionOf(a.normal + b.normal), a.coat,
                (a.occlusion + b.occlusion) / 2.0f, (a.gloss + b.gloss) / 2.0f};
    }
};
