#pragma once

#include <vector>

#include "bake/model/Field.h"

class RecipeNode;

/// Cuts the corners off a line, `passes` times over, which draws it towards a smooth curve.
template <typename Point>
std::vector<Point> CutCorners(std::vector<Point> points, int passes, bool isClosed) {
    for (; passes > 0 && points.size() > 2; --passes) {
        std::vector<Point> cut;
        if (!isClosed) cut.push_back(points.front());
        for (std::size_t i = 0; i < points.size() - (isClosed ? 0 : 1); ++i) {
            for (const float share : {0.25f, 0.75f}) {
                cut.push_back(glm::mix(points[i], points[(i + 1) % points.size()], share));
            }
        }
        if (!isClosed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

/// A closed flat figure.
class Outline {
public:
    /// From the points under `key`, with "sym", "smooth" and "grow".
    static Outline Read(const RecipeNode& node, const char* key, bool isSymmetric = false);
    /// From "star", with "smooth" and "grow".
    static Outline ReadStar(const RecipeNode& node);

    float Distance(Vec2 point) const;
    const Extent& Box() const { return _box; }

private:
    struct Edge {
        Vec2 start;
        Vec2 end;
        float inverseLengthSquared;
    };

    Outline(const std::vector<Vec2>& corners, float growth);

    std::vector<Edge> _edges;
    float _growth;
    Extent _box;
};
