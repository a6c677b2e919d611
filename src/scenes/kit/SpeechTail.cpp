/*
 * Draws the tail as a triangle from the bubble's edge to the tip, on the lower edge when the tip
 * is below the centre and otherwise on the upper one.
 */
#include "scenes/kit/SpeechTail.h"

#include "engine/ui/paint/UiPainter.h"

void SpeechTail::Paint(UiPainter& painter, const Rect& rect) const {
    constexpr float kHalfBase = 26;
    const ShapeStyle& bubble = _setup.bubble;
    const float stroke = bubble.outlineWidth;
    const Vec2 outwards{0, _setup.tip.y < 0 ? -1 : 1};

    // The base keeps to the straight part of the edge.
    const float reach = std::max(rect.Width() / 2 - bubble.radius * 0.85f - kHalfBase, 0.0f);
    // The base lies on the middle of the outline's stroke. With a width of 400 and a radius of 40,
    // its centre stays within 140 of the middle.
    const Vec2 base =
        rect.Center() + Vec2(std::clamp(_setup.tip.x, -reach, reach), 0) + outwards * (rect.Height() - stroke) / 2.0f;
    const Vec2 left = base - Vec2(kHalfBase, 0);
    const Vec2 right = base + Vec2(kHalfBase, 0);
    const Vec2 tip = rect.Center() + _setup.tip;

    const Color face = bubble.face.bottom;
    const Vec2 inwards = -outwards * stroke;
    // Paints over the bubble's outline between the base's ends, so that tail and bubble look like
    // one shape.
    painter.DrawPolygon({{left, face}, {right, face}, {right + inwards, face}, {left + inwards, face}});
    painter.DrawPolygon({{left, face}, {right, face}, {tip, face}});
    painter.DrawLine(left, tip, stroke, bubble.outline);
    painter.DrawLine(right, tip, stroke, bubble.outline);
}
