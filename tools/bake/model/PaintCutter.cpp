/*
 * Splits triangles where a region's distance passes zero, and notes for each triangle which coat
 * it wears. Cover runs once per region, and a later coat replaces earlier ones where they overlap.
 * Finish then builds a skin whose points belong to one coat each.
 */
#include "bake/model/PaintCutter.h"

PaintCutter::PaintCutter(const Surface& skin) {
    for (const SkinPoint& point : skin.points) _positions.push_back(point.position);
    for (std::size_t i = 0; i < skin.indices.size(); i += 3) {
        _triangles.push_back({{skin.indices[i], skin.indices[i + 1], skin.indices[i + 2]}, 0});
    }
}

void PaintCutter::Cover(const Figure& region) {
    // Coat 0 is the bare skin, which the constructor gives to every triangle.
    const int coat = _coats++;
    std::vector<float> distances;
    // Points added below get no distance here. They need none, as the loop visits only the old
    // triangles.
    for (const Vec3& position : _positions) distances.push_back(region.Distance(position));
    const auto isCovered = [&](std::uint32_t point) { return distances[point] < 0.0f; };

    std::unordered_map<std::uint64_t, std::uint32_t> crossings;
    const auto crossing = [&](std::uint32_t a, std::uint32_t b) {
        // Neighbours that share an edge must get the same new point, or a crack would open between
        // them.
        const auto [entry, isNew] = crossings.try_emplace(EdgeKey(a, b), _positions.size());
        // Distances of 0.3 and -0.1 put the point 0.75 of the way along. The ends lie on different
        // sides, so the divisor is not zero, and the clamp keeps the point off the corners.
        const float share = std::clamp(distances[a] / (distances[a] - distances[b]), 0.01f, 0.99f);
        if (isNew) _positions.push_back(glm::mix(_positions[a], _positions[b], share));
        return entry->second;
    };

    std::vector<Triangle> cut;
    for (auto [corners, oldCoat] : _triangles) {
        const auto covered = std::ranges::count_if(corners, isCovered);
        if (covered == 0 || covered == 3) {
            cut.push_back({corners, covered == 3 ? coat : oldCoat});
            continue;
        }
        // The corner that is alone on its side goes first.
        const bool isTipCovered = covered == 1;
        while (isCovered(corners[0]) != isTipCovered) std::ranges::rotate(corners, corners.begin() + 1);
        // Rotating the corners has kept the winding. The two crossings cut off the tip, and the
        // four-sided rest becomes two triangles.
        const std::uint32_t left = crossing(corners[0], corners[1]);
        const std::uint32_t right = crossing(corners[0], corners[2]);
        const int restCoat = isTipCovered ? oldCoat : coat;
        cut.push_back({{corners[0], left, right}, isTipCovered ? coat : oldCoat});
        cut.push_back({{left, corners[1], corners[2]}, restCoat});
        cut.push_back({{left, corners[2], right}, restCoat});
    }
    _triangles = std::move(cut);
}

Surface PaintCutter::Finish() const {
    Surface skin;
    std::vector<int> made(_positions.size() * _coats, -1);
    for (const auto& [corners, coat] : _triangles) {
        for (const std::uint32_t corner : corners) {
            // One slot for each pair of position and coat: with 3 coats, position 4 in coat 2 has
            // slot 14. Sharing a point across coats would blur their colours.
            int& index = made[corner * _coats + coat];
            if (index < 0) {
                index = static_cast<int>(skin.points.size());
                skin.points.push_back({.position = _positions[corner], .coat = coat});
            }
            skin.indices.push_back(index);
        }
    }
    return skin;
}
