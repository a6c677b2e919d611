#include "engine/ui/Shape.h"

#include "engine/ui/paint/UiPainter.h"

namespace {

constexpr float kShadowBlur = 14;
constexpr float kSheenShare = 0.45f;
/// How far each layer reaches under the next, so that no background shows in the seam.
constexpr float kOverlap = 2.5f;

Rect Lowered(const Rect& rect, float drop) {
    return {rect.min - Vec2(0, drop), rect.max - Vec2(0, drop)};
}

void PaintSheen(UiPainter& painter, const Rect& face, float faceRadius, float opacity) {
    const float margin = std::min(face.Height() * 0.06f, 10.0f);
    const float height = face.Height() * kSheenShare;
    const float radius = std::max(faceRadius - margin, 0.0f);
    // A low sheen has tighter corners than the face, and must keep further from its sides.
    const float side = margin * 1.3f + std::max(radius - height / 2, 0.0f) * 0.6f;
    painter.DrawBox({.rect = {{face.min.x + side, face.max.y - margin - height}, face.max - Vec2(side, margin)},
                     .radius = radius,
                     .color = {kWhite.WithAlpha(opacity), kWhite.WithAlpha(opacity * 0.2f)}});
}

}  // namespace

void Shape::Paint(UiPainter& painter, const Rect& rect) const {
    const ShapeStyle& style = _style;
    const float radius = std::min({style.radius, rect.Width() / 2, rect.Height() / (style.openAtBottom ? 1 : 2)});
    Rect body = rect;
    if (style.roundsFill) body.max.x = rect.min.x + std::max(rect.Width() * FillAmount(), 2 * radius);
    Rect shown = rect.Expanded(style.blur + style.shadowDrop + kShadowBlur);
    if (style.openAtBottom) {
        body.min.y -= radius + style.outlineWidth;
        shown.min.y = rect.min.y;
    }
    const Rect inside = body.Expanded(-style.outlineWidth);
    const float insideRadius = std::max(radius - style.outlineWidth, 0.0f);
    const Rect face{inside.min + Vec2(0, style.lipHeight), inside.max};

    // Only the rims of the lower layers are drawn: it is cheaper, and they don't show through a fading face.
    if (style.shadow.a > 0) {
        painter.DrawBox({.rect = Lowered(body, style.shadowDrop),
                         .radius = radius,
                         .color = style.shadow,
                         .blur = kShadowBlur,
                         .band = style.shadowDrop + kShadowBlur,
                         .within = shown});
    }
    if (style.outlineWidth > 0) {
        painter.DrawBox({.rect = body,
                         .radius = radius,
                         .color = style.outline,
                         .band = style.outlineWidth + kOverlap,
                         .within = shown});
    }
    if (style.lipHeight > 0) {
        painter.DrawBox({.rect = inside,
                         .radius = insideRadius,
                         .color = style.lip,
                         .band = style.lipHeight + kOverlap,
                         .within = Rect{shown.min, {shown.max.x, face.min.y + insideRadius}}});
    }
    if (radius == 0 && style.blur == 0) {
        // Smoothed edges would leave a seam along the screen's edge or a neighbour.
        painter.DrawRect(face, style.face);
    } else {
        painter.DrawBox(
            {.rect = face, .radius = insideRadius, .color = style.face, .blur = style.blur, .within = shown});
    }
    if (style.sheen > 0) PaintSheen(painter, face.Intersection(rect), insideRadius, style.sheen);
}
