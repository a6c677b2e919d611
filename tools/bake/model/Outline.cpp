/*
 * Reads a closed polygon, from listed points or as a star, and measures signed distances to it,
 * negative inside. Both readers cut the corners before the constructor turns them into edges.
 * Growth is not built into the edges: Distance subtracts it at the end, which moves the border
 * outwards.
 */
#include "bake/model/Outline.h"

#include "bake/recipe/RecipeNode.h"

namespace {

constexpr NumberRange kSmoothRange{0, 5};

}  // namespace

Outline Outline::Read(const RecipeNode& node, const char* key, bool isSymmetric) {
    std::vector<Vec2> corners;
    for (const RecipeNode& corner : node[key].Items(2)) corners.emplace_back(corner.Point());
    if (node.BoolOr("sym", isSymmetric)) {
        // Going backwards continues the line round to its start. Points on the axis are their own
        // mirror image and are not doubled: (0, 1), (1, 0), (0, -1) gains only (-1, 0).
        for (std::size_t i = corners.size(); i-- > 0;) {
            if (corners[i].x != 0.0f) corners.push_back({-corners[i].x, corners[i].y});
        }
    }
    return {CutCorners(corners, node.IntegerOr("smooth", 3, kSmoothRange), true), node.NumberOr("grow", 0.0f)};
}

Outline Outline::ReadStar(const RecipeNode& node) {
    const std::vector<RecipeNode> star = node["star"].Items(3, 3);
    const int tips = star[0].Integer({2, 64});
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        const float angle = kPi * i / tips;
        // Corners alternate between the second and third number of "star", starting at +y; 5 tips
        // make 10 corners.
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * star[1 + i % 2].Number(kPositiveRange));
    }
    return {CutCorners(corners, node.IntegerOr("smooth", 0, kSmoothRange), true), node.NumberOr("grow", 0.0f)};
}

Outline::Outline(const std::vector<Vec2>& corners, float growth) : _growth(growth) {
    // Starting from the last corner closes the figure. There must be at least one corner.
    Vec2 start = corners.back();
    for (const Vec2& end : corners) {
        // The lower bound keeps an edge of no length, as from a repeated point, from dividing by
        // zero.
        _edges.push_back({start, end, 1.0f / std::max(glm::dot(end - start, end - start), 1e-12f)});
        _box.Include({end, 0.0f}, Vec3(Vec2(std::max(growth, 0.0f)), 0.0f));
        start = end;
    }
}

float Outline::Distance(Vec2 point) const {
    float nearestSquared = kFarAway;
    bool isInside = false;
    for (const Edge& edge : _edges) {
        const Vec2 along = edge.end - edge.start;
        const Vec2 offset = point - edge.start;
        const float share = glm::clamp(glm::dot(offset, along) * edge.inverseLengthSquared, 0.0f, 1.0f);
        const Vec2 away = offset - along * share;
        nearestSquared = std::min(nearestSquared, glm::dot(away, away));
        // Each edge crossed on the way towards +x flips the side. Counting only one end as above
        // lets a shared corner count once, and leaves out level edges, so the division below is
        // never by zero.
        const bool spansRow = (edge.start.y > point.y) != (edge.end.y > point.y);
        if (spansRow && offset.x < along.x * offset.y / along.y) isInside = !isInside;
    }
    return (isInside ? -1.0f : 1.0f) * std::sqrt(nearestSquared) - _growth;
}
