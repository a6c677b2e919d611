#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Gradient.h"

/// The layers of a rounded panel, back to front. The rectangle holds all of them but the shadow.
struct ShapeStyle {
    float radius = 0;  ///< At most half the shorter side is used, so a large one makes a pill or a disc.
    Color shadow = kClear;
    float shadowDrop = 8;
    Color outline = kClear;
    float outlineWidth = 0;
    Color lip = kClear;
    float lipHeight = 0;
    Gradient face;
    float sheen = 0;            ///< Opacity of the gloss over the top of the face.
    float blur = 0;             ///< Width of the face's soft edge: a glow.
    bool openAtBottom = false;  ///< Runs straight out at the bottom, like a tab.
    bool roundsFill = false;    ///< A horizontal fill shortens the shape instead of cutting it off.
};

/// A rounded panel that is crisp at any size.
class Shape : public Graphic {
public:
    struct Setup {
        ShapeStyle style;
        Color color = kWhite;
        Fill fill;
        bool raycastTarget = true;
    };

    explicit Shape(const Setup& setup) : Graphic(setup.color, setup.raycastTarget, setup.fill), _style(setup.style) {}

    const ShapeStyle& Style() const { return _style; }
    void SetStyle(const ShapeStyle& style) { _style = style; }

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    ShapeStyle _style;
};
