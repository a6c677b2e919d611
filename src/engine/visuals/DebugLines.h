#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class WorldPainter;

/// Thin lines in the world, for developers' eyes.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        double until = 0;  ///< Real time.
    };

    /// A line of no duration shows in this frame only.
    static void Draw(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
    /// Those that show in this frame.
    static const std::vector<Line>& Current();
    static void Paint(WorldPainter& painter);

private:
    static std::vector<Line>& Unexpired();

    std::vector<Line> _lines;
    double _sweptAt = 0;
};
