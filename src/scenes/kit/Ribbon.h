#pragma once

#include "engine/ui/Graphic.h"
#include "scenes/kit/Skin.h"

/// An arched band with a forked tail at each end.
class Ribbon : public Graphic {
public:
    explicit Ribbon(const Skin& skin) : Graphic(kWhite, false), _skin(skin) {}

    /// The band before it is bent, in the object's coordinates.
    Rect Band() const;
    float ArchRadius() const;

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    Vec2 Bend(Vec2 point) const;
    void PaintTail(UiPainter& painter, float side) const;
    void PaintStrip(UiPainter& painter, const Rect& strip, const Gradient& color) const;
    void PaintArc(UiPainter& painter, Vec2 from, Vec2 to, float width, Color color) const;

    Skin _skin;
};
