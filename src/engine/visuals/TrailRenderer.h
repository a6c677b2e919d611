#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/visuals/WorldGraphic.h"

/// Draws a tapering ribbon along the way its object has just come. Switching it off wipes the ribbon, so an object
/// that is hidden for a jump draws no streak.
class TrailRenderer : public WorldGraphic {
public:
    struct Setup {
        float time = 0.35f;  ///< Seconds that a point of the way lasts.
        float width = 0.3f;  ///< World units, at the head.
        Color color;
        Color endColor = kWhite.WithAlpha(0);
        float glow = 0;  ///< At 1 it adds its light rather than covering what is behind.
    };

    explicit TrailRenderer(Setup setup) : _setup(setup) {}

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Paint(WorldPainter& painter) const override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;

    Setup _setup;
    std::deque<Point> _points;  ///< Newest first.
};
