#pragma once

#include <array>

#include "bake/model/Figure.h"
#include "bake/model/Surface.h"

/// Cuts a skin's triangles along the borders of painted regions, so that colours meet at real edges and stay crisp.
class PaintCutter {
public:
    explicit PaintCutter(const Surface& skin);

    /// Lays the next coat, the first being number 1, over all that lies inside `region`.
    void Cover(const Figure& region);
    /// A point on a border comes out once for each coat that touches it.
    Surface Finish() const;

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        int coat;
    };

    std::vector<Vec3> _positions;
    std::vector<Triangle> _triangles;
    int _coats = 1;
};
