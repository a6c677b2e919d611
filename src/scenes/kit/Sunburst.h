#pragma once

#include "engine/ui/Graphic.h"

/// Rays that fade towards the rim of its rectangle and turn slowly, also while the game stands still.
class Sunburst : public Graphic {
public:
    struct Setup {
        Color color;
        int rays = 18;
        float degreesPerSecond = 6;
    };

    explicit Sunburst(Setup setup) : Graphic(setup.color, false), _setup(setup) {}

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    Setup _setup;
};
